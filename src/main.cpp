/*
 * Opens the display before building the form, then runs events.
 */
#include "game/form1.h"
#include "toolkit/application.h"

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    game::Form1 form1;
    form1.show();
    return app.run();
}
