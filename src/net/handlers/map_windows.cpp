// The course map of a map item, the pins that the server plots on it, and the quest arrow.
#include "net/handlers/targets.h"

#include "net/builders_windows.h"
#include "render/rotated_art.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "text/text_manager.h"
#include "windows/maps/course_gump.h"

#include <cmath>

namespace {

// Decodes the packets about course maps and the quest arrow and passes the result to the windows
// that show them. HandleOpenMapGump makes the window of a map item, and HandleMapPlot works on
// that window afterwards, so a plot for a map that has none open is dropped. The quest arrow needs
// no map item.
constexpr int kFullTurn = 256;
constexpr int kQuarterTurn = 64;
constexpr uint8_t kEditingOn = 1;
constexpr Hue kDeniedHue = 0;
constexpr int kDeniedFont = 3;

namespace PlotCommand {
enum : uint8_t { FirstPinEdit = 1, LastPinEdit = 5, Editing = 7, EditDenied = 8 };
} // namespace PlotCommand

} // namespace

// Gives the direction in 256ths of a turn, a quarter turn on from the atan2 angle and within 0 to
// 255. The remainder of a negative number is negative in C++, hence the second addition: an angle
// of -100 gives -36, then 220. Equal points give the same result as a target straight along x.
int CalcArrowDirection(Point from, Point to)
{
    const Point way = to - from;
    const int angle = RadiansToAngle256(std::atan2(static_cast<float>(way.y), static_cast<float>(way.x)));
    return ((angle + kQuarterTurn) % kFullTurn + kFullTurn) % kFullTurn;
}

void HandleOpenMapGump(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const GumpArt art = PacketGetShort(packet, at);
    // Braces evaluate their values from left to right, so x is read before y; parentheses would
    // not promise that order.
    const Point first{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    const Point last{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    const Size picture{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    CMapObj* pMap = AsMap(CObjectManager::FindObject(serial));
    if (at.overran() || !pMap || art < kGenericMapArt)
        return;
    // A map has one window; a second opening starts it afresh.
    delete pMap->courseGump.get();
    const CourseMapView view{.art = art, .world = {first.x, first.y, last.x, last.y}, .picture = picture};
    if (CGump* pCourse = NewCourseGump(*pMap, view))
        pCourse->AddToParent(nullptr);
}

void HandleMapPlot(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint8_t command = PacketGetByte(packet, at);
    const uint8_t pin = PacketGetByte(packet, at);
    const Point spot{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    CMapObj* pMap = AsMap(CObjectManager::FindObject(serial));
    if (at.overran() || !pMap || !pMap->courseGump)
        return;
    // The number goes into PinEdit unchanged, so the values of that enum have to match commands 1
    // to 5.
    if (command >= PlotCommand::FirstPinEdit && command <= PlotCommand::LastPinEdit)
        ApplyServerPinEdit(*pMap->courseGump, static_cast<PinEdit>(command), pin, spot + kMapPictureCorner);
    else if (command == PlotCommand::Editing)
        SetCourseEditable(*pMap->courseGump, pin == kEditingOn);
    else if (command == PlotCommand::EditDenied)
        TextManager::ShowSystemMessage(kDeniedHue, kDeniedFont, "Request to edit denied.");
}

void HandleQuestArrow(Packet packet)
{
    PacketOffset at;
    const uint8_t active = PacketGetByte(packet, at);
    const Point target{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    if (at.overran())
        return;
    ShowQuestPointer(target, active != 0);
}
