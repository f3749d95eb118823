// The course map window. While the server allows editing, a click appends a pin or, next to a line, inserts one at
// the line's middle; a pin is dragged to move it, with rubber bands to its neighbours, or out of the window to delete
// it. Every edit goes to the server and is made here at once.
#include "windows/maps/course_gump.h"

#include "app/core/exit_list.h"
#include "app/files/data_paths.h"
#include "app/files/mapped_file.h"
#include "net/builders_windows.h"
#include "platform/clock.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/frame_art.h"
#include "ui/window_gump.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr const char* kDensityFile = "mzoradap.rle";
constexpr GumpArt kFrameArt = 5170;
constexpr GumpArt kPinArt = 5020;
constexpr GumpArt kEditOffArt = 5016;
constexpr GumpArt kEditOnArt = 5017;
constexpr GumpArt kClearArt = 5018;
// Added to the picture's size for the generic map: a picture of 200 by 200 gets a window of 244 by
// 261.
constexpr Size kGenericMargins{44, 61};
constexpr Point kCompassFromCorner{26, 34}; // of its bottom-right corner, from the window's
constexpr Point kEditButton{-70, 5};        // x from the middle
constexpr Point kClearButton{-55, -24};     // x from the middle, y from the bottom
constexpr int kDensityHueEntry = 348;
constexpr int kMostPins = 50;
constexpr int kLineReach = 10;    // pixels from a line that a click counts as next to it
constexpr int kPreviewMargin = 9; // round a line's box, where the pointer shows the insert preview
constexpr int kDragDistance = 4;
constexpr int kDigitWidth = 16;
constexpr int kNumberAbovePin = 5;
constexpr int kPinFont = 3;
constexpr Size kIconSize{40, 20};
constexpr Pixel kIconColour = 0x1414;

// Sent in the same command byte as the PinEdit values, through the other Send overload.
enum class PlotCommand : uint8_t { Clear = 5, ToggleEditing = 6, Editing = 7 };

int Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

// Twice the area of the triangle between the two vectors; divided by the length of one, it gives
// the distance from its line.
int Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

Point Middle(Point a, Point b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

enum class LineRule { Click, Preview };

// The index of the line's first pin. A line of length 0 is next to no point.
std::optional<int> NearestLine(const std::vector<Point>& pins, Point at, LineRule rule)
{
    std::optional<int> nearest;
    int nearestDistance = 0;
    // For pins at (0, 0) and (100, 0) and a point at (30, 6), the length is 100, fromStart 30,
    // fromEnd 70 and the distance 600 / 100 = 6, so the line is near enough. Fewer than two pins
    // make no line.
    for (size_t i = 0; i + 1 < pins.size(); ++i) {
        const Point from = pins[i];
        const Point to = pins[i + 1];
        const Point way = to - from;
        const int length = static_cast<int>(std::sqrt(static_cast<double>(Dot(way, way))));
        if (length == 0)
            continue;
        int fromStart = Dot(at - from, way) / length;
        int fromEnd = Dot(to - at, way) / length;
        if (rule == LineRule::Click) {
            fromStart = std::abs(fromStart);
            fromEnd = std::abs(fromEnd);
        }
        const int distance = std::abs(Cross(from - at, way)) / length;
        // A point level with an end pin, or beyond it, has a full length to the other end and does
        // not count, which leaves the surroundings of the pins themselves free.
        if (fromStart >= length || fromEnd >= length || distance >= kLineReach)
            continue;
        const Rect box{std::min(from.x, to.x) - kPreviewMargin, std::min(from.y, to.y) - kPreviewMargin,
                       std::max(from.x, to.x) + kPreviewMargin + 1, std::max(from.y, to.y) + kPreviewMargin + 1};
        if (rule == LineRule::Preview && !box.contains(at))
            continue;
        // Of two lines equally near, the earlier one is kept.
        if (!nearest || distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

struct Neighbour {
    Point at;
    int number = 0; // as it is drawn while the dragged pin is out of the course
};

// The pin that is being dragged, out of the course until it is let go.
struct PinDrag {
    // Counted from 0. The pin goes back in at this index when it is dropped in the window or the
    // drag is cancelled.
    int index = 0;
    Point from; // where it lay
    std::vector<Neighbour> neighbours;
    // Set only when the pin has a neighbour on both sides; taking it out then makes those two
    // adjacent.
    std::optional<int> joinFrom; // the pin whose line to the next is hidden while the dragged pin is in the window
    std::optional<Point> band;   // where the rubber bands run to
};

// Presses pass through clickState_: a first press waits for the double-click time, a second one
// within it makes a double click, which adds no pin. Moving far enough, or holding the first press
// until the time is up, starts a drag instead. During a pin drag the pin is missing from the map's
// list while the server still counts it, so every way out of the drag that goes on using the
// course must settle that difference: DropPin or CancelPinDrag.
class CCourseGump : public CWindowGump {
public:
    CCourseGump(CMapObj& map, const CourseMapView& view, DensityGrid density)
        : CWindowGump("Course gump", {}), view_(view), density_(std::move(density))
    {
        // Redraw below reads the pins through the owner and paints into the full frame, so the
        // owner, size and frames must be set before it.
        owner = &map;
        gumpArt = view.art;
        size = view.art == kGenericMapArt
                   ? Size{view.picture.width + kGenericMargins.width, view.picture.height + kGenericMargins.height}
                   : GetGumpArtSize(view.art);
        CreateFrame(kFullFrame, size, "Course frame0 pBMP");
        CreateFrame(kIconFrame, kIconSize, "Course frame1 pBMP").Clear(kIconColour);
        minimisedSize = kIconSize;
        // The same size as the full frame, since rows and lines are copied between them at equal
        // coordinates.
        backup_ = Bitmap(size, "Course backupFrame");
        map.courseGump = this;
        Redraw();
        const ButtonLayout clear{.at = {size.width / 2 + kClearButton.x, size.height + kClearButton.y},
                                 .art = {.normal = kClearArt, .pressed = kClearArt},
                                 .action = Call<&CCourseGump::ClearPins>};
        clearButton_ = &AddButton(*this, clear);
        clearButton_->visible = false;
        const ButtonLayout edit{.at = {size.width / 2 + kEditButton.x, kEditButton.y},
                                .art = {.normal = kEditOffArt, .pressed = kEditOnArt},
                                .action = Call<&CCourseGump::AskToEdit>,
                                .mode = ButtonMode::Toggle};
        editButton_ = &AddButton(*this, edit);
    }

    ~CCourseGump() override
    {
        // Closing the window while editing is on switches it off at the server too, unless
        // gTearingDown is set.
        if (editable_ && !gTearingDown)
            Send(PlotCommand::ToggleEditing);
    }

    bool IsCourseGump() const override { return true; }

    void HandleLButtonDown(Point at) override
    {
        press_ = at;
        grab = at;
        leftDown_ = true;
        BringToFront();
        // A press while the first is still waiting is the second of a double click. Any other
        // press starts a new wait.
        if (clickState_ == ClickState::First) {
            clickState_ = ClickState::Second;
        } else {
            clickState_ = ClickState::First;
            clickTime_ = platform::TickCount();
        }
        // Empty when editing is off or the press missed the pins; dragging then moves the whole
        // window.
        grabbed_ = editable_ ? PinAt(at) : std::nullopt;
    }

    void HandleMouseTick() override
    {
        // Only a first press is timed. Until the time is up, a released click could still become a
        // double click, so its pin is added here and not on release.
        if (clickState_ != ClickState::First || platform::TickCount() - clickTime_ <= platform::kDoubleClickTime)
            return;
        clickState_ = ClickState::None;
        // Still held: the press becomes a drag without any movement, and its release will not add
        // a pin.
        if (leftDown_) {
            dragStarted_ = true;
            BeginPinDrag(press_);
        } else {
            AddPinAt(press_);
        }
    }

    void HandleMouseDrag(Point at) override
    {
        if (!grabbed_) {
            if (leftDown_)
                Move(at - grab);
        } else if (drag_) {
            DragPinTo(at);
        }
        const Point moved = at - press_;
        // The larger of the two distances decides: a move by (4, 4) is still a click, one by (5,
        // 0) is a drag. The state is None once a drag has begun, so it begins once for each press.
        if (leftDown_ && clickState_ != ClickState::None &&
            std::max(std::abs(moved.x), std::abs(moved.y)) > kDragDistance) {
            dragStarted_ = true;
            clickState_ = ClickState::None;
            BeginPinDrag(at);
        }
    }

    void HandleLButtonUp(Point at) override
    {
        leftDown_ = false;
        // After a quick single click the state stays First and the tick adds the pin. A finished
        // drag or a double click ends here without one.
        if (std::exchange(dragStarted_, false))
            clickState_ = ClickState::None;
        else if (clickState_ == ClickState::Second)
            clickState_ = ClickState::None;
        else if (clickState_ == ClickState::None)
            AddPinAt(at);
        if (drag_)
            DropPin(at);
        MouseManager::ReleaseCapture(this);
    }

    // Without editing, and once the course is full, no preview is shown.
    void HandleMouseMove(Point at) override
    {
        if (leftDown_)
            return;
        std::optional<Point> preview;
        if (editable_ && PinCount() < kMostPins && !PinAt(at)) {
            // The preview stands at the line's middle, where PlacePinAt would insert the pin.
            if (const std::optional<int> line = NearestLine(Pins(), at, LineRule::Preview))
                preview = Middle(Pins()[*line], Pins()[*line + 1]);
        }
        // Redrawn only on a change, since the pointer moves far more often than the preview does.
        if (preview != preview_) {
            preview_ = preview;
            Redraw();
        }
    }

    void ApplyServerEdit(PinEdit operation, int pin, Point at)
    {
        // The server's pin numbers still count the dragged pin, so it must be back in the list
        // before the edit is applied, or the edit could hit the pin next to the one meant.
        CancelPinDrag();
        if (CMapObj* pMap = Map())
            pMap->EditPin(operation, pin, at);
        Redraw();
    }

    void SetEditable(bool editable)
    {
        if (!editable) {
            CancelPinDrag();
            if (std::exchange(preview_, std::nullopt))
                Redraw();
        }
        editable_ = editable;
        if (editButton_) {
            editButton_->SetDown(editable);
            const GumpArt shown = editable ? editButton_->pressedArt : editButton_->gumpArt;
            // The two pictures may differ in width, so the button is centred anew: in a window 300
            // wide, a picture 60 wide starts at 120.
            editButton_->position.x = size.width / 2 - GetGumpArtSize(shown).width / 2;
        }
        if (clearButton_)
            clearButton_->visible = editable;
    }

private:
    CMapObj* Map() const { return AsMap(owner.get()); }

    const std::vector<Point>& Pins() const
    {
        // Gives the returned reference something to refer to once the map object is gone.
        static const std::vector<Point> kNone;
        const CMapObj* pMap = Map();
        return pMap ? pMap->pins : kNone;
    }

    int PinCount() const { return static_cast<int>(Pins().size()); }

    void Send(PlotCommand command, int pin = 0, Point at = kMapPictureCorner) const
    {
        Send(static_cast<uint8_t>(command), pin, at);
    }

    void Send(uint8_t command, int pin, Point at) const
    {
        // The pin number travels as one byte; the limit of kMostPins on added pins fits well
        // within it.
        if (const CMapObj* pMap = Map())
            SendPacket(BuildMapPlotCommand(pMap->serial, command, static_cast<uint8_t>(pin), at));
    }

    // The last pin of the course that the point lies on.
    std::optional<int> PinAt(Point at) const
    {
        const Size half{GetGumpArtSize(kPinArt).width / 2, GetGumpArtSize(kPinArt).height / 2};
        std::optional<int> hit;
        for (int i = 0; i < PinCount(); ++i) {
            const Point from = at - Pins()[i];
            // The search goes on after a hit: Redraw paints later pins over earlier ones, so the
            // last hit is the one seen on top.
            if (std::abs(from.x) <= half.width && std::abs(from.y) <= half.height)
                hit = i;
        }
        return hit;
    }

    void AddPinAt(Point at)
    {
        CMapObj* pMap = Map();
        if (!editable_ || !pMap || PinCount() >= kMostPins)
            return;
        const PinPlacement placement = PlacePinAt(pMap->pins, at);
        // The server and the local list get the same operation, index and point, so both courses
        // stay alike.
        Send(static_cast<uint8_t>(placement.operation), placement.after, placement.at);
        pMap->EditPin(placement.operation, placement.after, placement.at);
        preview_.reset(); // the new pin stands where it was
        Redraw();
    }

    void BeginPinDrag(Point at)
    {
        CMapObj* pMap = Map();
        // The server may have shortened the course between the press and the start of the drag, so
        // the index is checked again.
        if (!editable_ || !grabbed_ || !pMap || drag_ || *grabbed_ >= PinCount())
            return;
        const int index = *grabbed_;
        PinDrag drag{.index = index, .from = pMap->pins[index]};
        // Taking the pin out lowers the number of those behind it. Dragging the third of five
        // pins, index 2, leaves neighbours numbered 2 and 3, the latter drawn as 4 before.
        if (index > 0)
            drag.neighbours.push_back({pMap->pins[index - 1], index});
        if (index + 1 < PinCount())
            drag.neighbours.push_back({pMap->pins[index + 1], index + 1});
        if (drag.neighbours.size() == 2)
            drag.joinFrom = index - 1;
        // Taken out here only; the server hears of the drag when the pin is dropped.
        pMap->EditPin(PinEdit::Delete, index, {});
        hideJoinLine_ = drag.joinFrom.has_value();
        // Stored before the redraw, because Redraw needs drag_ to know which line to hide.
        drag_ = std::move(drag);
        preview_.reset();
        RedrawUnderBands();
        if (bounds().contains(at))
            DrawBands(at);
    }

    void DragPinTo(Point at)
    {
        EraseBands();
        const bool inside = bounds().contains(at);
        // Inside the window the two bands stand for the course, so the direct line between the
        // neighbours is hidden. Outside, letting go deletes the pin, and the line shows the course
        // that would remain.
        if (drag_->joinFrom && hideJoinLine_ != inside) {
            hideJoinLine_ = inside;
            RedrawUnderBands();
        }
        if (inside)
            DrawBands(at);
    }

    void DropPin(Point at)
    {
        const int index = drag_->index;
        EraseBands();
        // Outside, the pin is already gone from the local list and only the server needs telling.
        // Inside, the server moves a pin it still has, while the local list must have it inserted
        // again.
        if (!bounds().contains(at)) {
            Send(static_cast<uint8_t>(PinEdit::Delete), index, kMapPictureCorner);
        } else {
            Send(static_cast<uint8_t>(PinEdit::Move), index, at);
            if (CMapObj* pMap = Map())
                pMap->EditPin(PinEdit::Insert, index, at);
        }
        EndPinDrag();
    }

    // The server changed the course under a drag that it knows nothing of: the pin goes back where it lay.
    void CancelPinDrag()
    {
        if (!drag_)
            return;
        if (CMapObj* pMap = Map())
            pMap->EditPin(PinEdit::Insert, drag_->index, drag_->from);
        // With the grabbed pin forgotten, the rest of this drag would otherwise move the window.
        leftDown_ = false;
        EndPinDrag();
    }

    void EndPinDrag()
    {
        drag_.reset();
        grabbed_.reset();
        hideJoinLine_ = false;
        Redraw();
    }

    void RedrawUnderBands()
    {
        // The backup must hold the course without bands, because EraseBands copies its pixels back
        // under them. It is taken anew whenever the join line appears or disappears.
        Redraw();
        const PixelView picture = frame(kFullFrame);
        const PixelView backup = backup_.view();
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.row(y), picture.width, backup.row(y));
    }

    void DrawBands(Point at)
    {
        const PixelView picture = frame(kFullFrame);
        for (const Neighbour& neighbour : drag_->neighbours)
            ShadeBitmapLine(at.x, at.y, neighbour.at.x, neighbour.at.y, picture);
        // Painted after both bands, so that the pins cover the ends of the lines.
        for (const Neighbour& neighbour : drag_->neighbours)
            DrawPin(neighbour.at, neighbour.number, picture);
        drag_->band = at;
    }

    void EraseBands()
    {
        if (!drag_ || !drag_->band)
            return;
        const PixelView picture = frame(kFullFrame);
        // Runs between the same points, in the same order, as the bands were drawn, so that it
        // covers the pixels they changed.
        for (const Neighbour& neighbour : drag_->neighbours)
            RestoreBitmapLine(drag_->band->x, drag_->band->y, neighbour.at.x, neighbour.at.y, picture, backup_);
        for (const Neighbour& neighbour : drag_->neighbours)
            RestorePin(neighbour.at, picture);
        drag_->band.reset();
    }

    void RestorePin(Point at, PixelView picture) const
    {
        const Size art = GetGumpArtSize(kPinArt);
        // Clipped because a pin near the edge reaches out of the picture. The number needs no copy
        // of its own: the backup already shows it with the same value.
        const Rect area = Rect::At(at - Point{art.width / 2, art.height / 2}, art).clipped(picture.bounds());
        for (int y = area.top; y < area.bottom; ++y)
            std::copy(backup_.view().row(y) + area.left, backup_.view().row(y) + area.right,
                      picture.row(y) + area.left);
    }

    void ClearPins()
    {
        Send(PlotCommand::Clear);
        if (CMapObj* pMap = Map())
            pMap->EditPin(PinEdit::Clear, 0, {});
        Redraw();
    }

    // The button shows edit mode only once the server has confirmed it.
    void AskToEdit()
    {
        // The click has already flipped the toggle button, so it is flipped back here; SetEditable
        // sets it when the server answers.
        if (editButton_)
            editButton_->SetDown(!editButton_->isDown());
        Send(PlotCommand::ToggleEditing);
    }

    // Paints the whole window from the bottom up: background, lines, pins, insert preview,
    // compass. Bands are not part of it, so a redraw during a drag wipes them.
    void Redraw()
    {
        Bitmap& picture = frames[kFullFrame];
        picture.Clear();
        if (gumpArt == kGenericMapArt) {
            DrawResizePic(kFrameArt, picture, false);
            DrawDensity(picture);
        } else {
            DrawGumpArt(PixelCopyTransparent, gumpArt, {}, picture);
        }
        const std::vector<Point>& pins = Pins();
        for (size_t i = 0; i + 1 < pins.size(); ++i) {
            if (!(hideJoinLine_ && drag_ && drag_->joinFrom == static_cast<int>(i)))
                DrawBitmapLine(pins[i].x, pins[i].y, pins[i + 1].x, pins[i + 1].y, ToScreenFormat(kWhite), picture);
        }
        for (size_t i = 0; i < pins.size(); ++i)
            DrawPin(pins[i], static_cast<int>(i) + 1, picture);
        const Size pin = GetGumpArtSize(kPinArt);
        if (preview_)
            DrawGumpArt(PixelBlend75Transparent, kPinArt, *preview_ - Point{pin.width / 2, pin.height / 2}, picture);
        const Size compass = GetGumpArtSize(kGenericMapArt);
        // Drawn on both kinds of map. In a window of 244 by 261 its bottom-right corner lies at
        // (218, 227).
        DrawGumpArt(PixelCopyTransparent, kGenericMapArt,
                    Point{size.width - compass.width, size.height - compass.height} - kCompassFromCorner, picture);
    }

    void DrawPin(Point at, int number, PixelView picture) const
    {
        const Size pin = GetGumpArtSize(kPinArt);
        DrawGumpArt(PixelCopyTransparent, kPinArt, at - Point{pin.width / 2, pin.height / 2}, picture);
        const std::string text = std::to_string(number);
        // Each digit moves the start 16 pixels to the left, so the number ends at the pin's
        // middle: 12 at a pin with x 100 starts at 68.
        const Point corner{at.x - kDigitWidth * static_cast<int>(text.size()), at.y - kNumberAbovePin};
        FontManager::DrawstringBuf(corner, {.font = kPinFont, .hue = 0}, text, {.width = picture.width}, picture,
                                   picture.bounds());
    }

    // The densest cells take the hue's darkest colour; cells without marks keep the frame.
    void DrawDensity(PixelView picture) const
    {
        // Empty for maps with a picture of their own, and when the density file held no picture.
        if (density_.counts.empty())
            return;
        const HueEntry* pHue = HueEntryAt(kDensityHueEntry);
        for (int row = 0; row < view_.picture.height; ++row) {
            for (int column = 0; column < view_.picture.width; ++column) {
                const int count = density_.counts[static_cast<size_t>(row) * view_.picture.width + column];
                const Point at = kMapPictureCorner + Point{column, row};
                if (count == 0 || !pHue || !picture.bounds().contains(at))
                    continue;
                // The densest cell gets colour 0; with a most of 8, a count of 2 gets three
                // quarters of kChannelMax. `most` starts at 1, so the division is never by zero.
                const int level = (density_.most - count) * kChannelMax / density_.most;
                picture.row(at.y)[at.x] = ToScreenFormat(pHue->colours[level]);
            }
        }
    }

    CourseMapView view_;
    DensityGrid density_;
    Bitmap backup_;
    bool editable_ = false;
    // The index of the pin under the press, kept from the press until a drag ends or the next
    // press. It need not have led to a drag.
    std::optional<int> grabbed_;
    std::optional<PinDrag> drag_;
    bool hideJoinLine_ = false;
    std::optional<Point> preview_;
    // Where the button went down: the origin for the drag distance, and the place of a pin that
    // the tick adds.
    Point press_;
    bool leftDown_ = false;
    bool dragStarted_ = false;
    ClickState clickState_ = ClickState::None;
    uint32_t clickTime_ = 0;
    // Weak, like the one below, so SetEditable and AskToEdit can tell when a button no longer
    // exists.
    Weak<CButtonGump> editButton_;
    Weak<CButtonGump> clearButton_;
};

CCourseGump* AsCourseGump(CGump& gump)
{
    return gump.IsCourseGump() ? static_cast<CCourseGump*>(&gump) : nullptr;
}

} // namespace

PinPlacement PlacePinAt(const std::vector<Point>& pins, Point at)
{
    // With pins at (0, 0) and (100, 0), a click at (30, 6) inserts behind 1 pin at (50, 0), not
    // where the click fell. Away from the lines, the click's own point is appended.
    if (const std::optional<int> line = NearestLine(pins, at, LineRule::Click))
        return {.operation = PinEdit::Insert, .after = *line + 1, .at = Middle(pins[*line], pins[*line + 1])};
    return {.operation = PinEdit::Append, .after = 0, .at = at};
}

CGump* NewCourseGump(CMapObj& map, const CourseMapView& view)
{
    // Checked before the grid and the frames are allocated, since their sizes follow from the
    // picture's.
    if (view.picture.width > kLargestMapPicture || view.picture.height > kLargestMapPicture)
        return nullptr;
    DensityGrid density;
    if (view.art == kGenericMapArt) {
        CMMF file(CApp::get_HDpath(kDensityFile));
        // The counts are the grid's own, so the file need not outlive this block.
        density = CountDensity(file.Open(), view.world, view.picture);
    }
    return new CCourseGump(map, view, std::move(density));
}

void ApplyServerPinEdit(CGump& course, PinEdit operation, int pin, Point at)
{
    // A gump of another kind is left as it is.
    if (CCourseGump* pCourse = AsCourseGump(course))
        pCourse->ApplyServerEdit(operation, pin, at);
}

void SetCourseEditable(CGump& course, bool editable)
{
    if (CCourseGump* pCourse = AsCourseGump(course))
        pCourse->SetEditable(editable);
}
