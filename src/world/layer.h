// The slots in which a mobile wears and holds items. Only those with a rule of their own have a name.
#pragma once

namespace Layer {
enum : int {
    None = 0,
    MainHand = 1,
    OffHand = 2,
    Shoes = 3,
    Trousers = 4,
    Hair = 11,
    ChestArmour = 13,
    FacialHair = 16,
    ArmArmour = 19,
    Backpack = 21,
    Robe = 22,
    LegArmour = 24,
    Mount = 25, // the last that shows on the mobile
    VendorStock = 26,
    VendorResale = 27,
    Bank = 29,
    Count = 30,
};
} // namespace Layer
