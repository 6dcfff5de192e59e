#include "game/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    game::Form1 form1;
    form1.show();
    return QApplication::exec();
}
