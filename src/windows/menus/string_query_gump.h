// The text query: the server's caption, a second line, and a field for a line of text or a number. OK sends what is
// in the field; Cancel, where the server allows it, sends it too, marked as cancelled. The query is modal and stays
// through the close-all passes.
#pragma once

#include "shared/base/gumps.h"
#include "windows/menus/menu_request.h"

class CInputControlGump;

class CStringQueryGump : public CGump {
public:
    static constexpr GumpArt kBackground = 1140;
    static constexpr Point kPlace{121, 102};

    // Opens in front of all other windows, with the keyboard in its field.
    explicit CStringQueryGump(const TextQuery& query);
    ~CStringQueryGump() override;

    void Accept();
    void Cancel();
    // What goes out: in number mode the number as "%d" makes it.
    std::string ReplyText() const;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFramePixels(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleEnter() override { Accept(); }
    void HandleEscape() override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return false; }

    Serial serial = 0;
    uint16_t parentId = 0;
    uint8_t style = 0;
    uint8_t cancelFlag = 0;
    CInputControlGump* pField = nullptr;

private:
    void Reply(uint8_t button);
};
