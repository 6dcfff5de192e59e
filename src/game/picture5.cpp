#include "game/picture5.h"

#include "game/form1.h"

#include <iterator>

namespace game::picture5 {

namespace {

struct TenantDesign {
    tk::Surface& (*surface)(Form1& f);
    int width, height;
};

// By tenant, in the order of Tenant: the surface it copies from its top-left corner, and how much.
constexpr TenantDesign tenants[] = {
    {[](Form1& f) -> tk::Surface& { return f.Picture2.surface(); }, boardWidth, boardHeight},
    // The screen's 400 rows are held to the 393 that Picture5 has; the rest are green alike.
    {[](Form1& f) -> tk::Surface& { return f.form.surface(); }, workWidth, workHeight},
    {[](Form1& f) -> tk::Surface& { return f.Picture9.surface(); }, datacardWidth, datacardHeight},
    {[](Form1& f) -> tk::Surface& { return f.Picture7.surface(); }, diceWidth, diceHeight},
};
static_assert(std::size(tenants) == cleandice + 1, "one row for each tenant");

}  // namespace

void save(Form1& f, Tenant t)
{
    const TenantDesign& d = tenants[t];
    tk::bitblt(f.Picture5.surface(), 0, 0, d.width, d.height, d.surface(f), 0, 0, tk::Rop::Copy);
}

void restore(Form1& f, Tenant t)
{
    const TenantDesign& d = tenants[t];
    tk::bitblt(d.surface(f), 0, 0, d.width, d.height, f.Picture5.surface(), 0, 0, tk::Rop::Copy);
}

}  // namespace game::picture5
