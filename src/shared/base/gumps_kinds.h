// The questions by which the client tells one kind of window from another. A class answers yes for its own kind and
// inherits the rest.
#pragma once

// Lets code that holds only a window pointer sort windows by kind without knowing their classes.
// Each question is a virtual function that a window class overrides, and all default to no except
// IsTransparent and IsClosable. The list walks in CGumpManager act on the answers: they choose
// what to close, update, redraw or find. Searches such as FindTopLevelGump take the question
// itself as a GumpKind member pointer, and the call through it still reaches the override of the
// actual window.
class GumpKinds {
public:
    // Pixel value 0 is see-through, for drawing and for hit tests.
    virtual bool IsTransparent() const { return true; }

    // The close-all passes delete it.
    virtual bool IsClosable() const { return true; }

    // Its position counts from the corner of the game area.
    virtual bool IsGameAreaRelative() const { return false; }

    virtual bool IsDropTarget() const { return false; }
    // CloseGenericGump hands a window to CloseGenericGumpWithId only after a yes.
    virtual bool IsGenericGump() const { return false; }
    // One of the four kinds that ResetGumps spares, with the game area edge, input and pointer
    // gumps. A new kind that must outlive a reset has to be named there too.
    virtual bool IsMapGump() const { return false; }
    virtual bool IsGameAreaEdgeGump() const { return false; }
    virtual bool IsInputGump() const { return false; }
    virtual bool IsPaperdollGump() const { return false; }
    virtual bool IsPartyGump() const { return false; }
    // Speech lines share the top-level list with real windows. The bark passes and the hit test
    // tell them apart by this answer alone.
    virtual bool IsBarkGump() const { return false; }
    virtual bool IsItemGump() const { return false; }
    virtual bool IsDragGump() const { return false; }
    virtual bool IsChatGump() const { return false; }
    virtual bool IsGMChatGump() const { return false; }
    virtual bool IsGMChatPart() const { return false; }
    virtual bool IsHTMLGump() const { return false; }
    virtual bool IsReserved47() const { return false; }
    virtual bool IsMessengerBox() const { return false; }
    virtual bool IsReserved49() const { return false; }
    virtual bool IsChatFamily() const { return false; }
    virtual bool IsContainerGump() const { return false; }
    virtual bool IsTextGump() const { return false; }
    virtual bool IsThumbGump() const { return false; }
    // Like a course gump, it matches whichever ObjectWindow is wanted for its owner, so
    // FindGumpForObject can return it for a paperdoll request.
    virtual bool IsStackGump() const { return false; }
    // MakeShop deletes top-level windows until none says yes, so a yes here also means being
    // replaced by the next shop.
    virtual bool IsShopGump() const { return false; }
    virtual bool IsBillGump() const { return false; }
    virtual bool IsButtonGump() const { return false; }
    virtual bool IsStatusGump() const { return false; }
    virtual bool IsTargetGump() const { return false; }
    virtual bool IsSkillGump() const { return false; }
    virtual bool IsCourseGump() const { return false; }
    virtual bool IsCharCreationGump() const { return false; }
    virtual bool IsReserved63() const { return false; }
    virtual bool IsConfigGump() const { return false; }
    virtual bool IsOptionsGump() const { return false; }
    virtual bool IsToggleControlGump() const { return false; }
    virtual bool IsInputControlGump() const { return false; }
    virtual bool IsUnicodeInputControlGump() const { return false; }
    virtual bool IsBookGump() const { return false; }
    // ApplyPendingDesktop casts to CSpellbookGump on a yes, without a further check. Only that
    // class or one derived from it may override this.
    virtual bool IsSpellbookGump() const { return false; }
    virtual bool IsReserved71() const { return false; }
    virtual bool IsMacroCmdGump() const { return false; }
    virtual bool IsBBGump() const { return false; }
    virtual bool IsBBLineGump() const { return false; }
    virtual bool IsBBMsgGump() const { return false; }
    virtual bool IsFightingGump() const { return false; }
    virtual bool IsReserved77() const { return false; }
    virtual bool IsMissileGump() const { return false; }
    virtual bool IsNeverRaised() const { return false; }
    virtual bool IsSignGump() const { return false; }
    virtual bool IsHueGump() const { return false; }
    virtual bool IsEditListGump() const { return false; }
    virtual bool IsUnicodeEditListGump() const { return false; }
    virtual bool IsSpellIconGump() const { return false; }
    virtual bool IsWaitingGump() const { return false; }
    virtual bool IsRadarGump() const { return false; }
    virtual bool IsTradeGump() const { return false; }
    virtual bool IsToolTipGump() const { return false; }
    virtual bool IsProfileGump() const { return false; }
    virtual bool IsPointerGump() const { return false; }
    virtual bool IsSkillStateButtonGump() const { return false; }
    virtual bool IsAcctLoginGump() const { return false; }

protected:
    // Protected and not virtual, so outside code cannot delete a window through a GumpKinds
    // pointer. Deletion goes through CGump.
    ~GumpKinds() = default;
};

// One of the questions, as in FindTopLevelGump(&CGump::IsTextGump).
using GumpKind = bool (GumpKinds::*)() const;
