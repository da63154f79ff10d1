// Floor 7's story events: thin classes on their rows (floor07_story_rows.h); the glimpses and 718's counted lines
// are their own.
#pragma once

#include "events/story/floor07_story_rows.h"

/// A figure glimpsed in one step of the talk: it slides in, stands and fades over everything, whatever is pressed.
class CGlimpseEvent : public CStoryEvent {
protected:
    // `glimpseStep` has to be the step of the script's Wait row, or the figure is drawn during a
    // line instead of the 90-frame pause; GlimpseScript keeps them equal by building both from one
    // argument.
    CGlimpseEvent(CEventList* list, int x, int y, int number, const EventScript& script, int glimpseStep)
        : CStoryEvent(list, x, y, number, kConversationMarker, 0, script),
          glimpseStep(glimpseStep)
    {
    }
    std::optional<int> OwnStep() override;

private:
    int glimpseStep;
};

class CEvent700 final : public CStoryTalk<kEvent700Script, kHiddenMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Its closing sets flag 722 to 1, 722's sets 723 and 723's sets 721, so the three glimpses lead to
// the battle in that order.
class CEvent710 final : public CGlimpseEvent {
public:
    CEvent710(CEventList* list, int x, int y, int number)
        : CGlimpseEvent(list, x, y, number, Glimpse710::script, Glimpse710::glimpseStep)
    {
    }
};
// With a battle count of 199 for character 12 the talk runs from step 10 and ends at 60, storing
// nothing; with 200 it starts at step 200 and ends by setting flags 711 and 811.
class CEvent711 final : public CStoryTalk<kEvent711Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent712 final : public CStoryTalk<kEvent712Script, kConversationMarker, kEvent712Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent713 final : public CStoryTalk<kEvent713Script, kConversationMarker, kEvent713Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
// Flag 513 equal to 2 starts it at step 10 and character 30 joins; any other value starts it at
// 500 and 31 joins. Both endings set flags 714 and 1011 alike.
class CEvent714 final : public CStoryTalk<kEvent714Script, kConversationMarker, kEvent714Rows> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent715 final : public CStoryTalk<kEvent715Script, kConversationMarker, kEvent715Rows> {
public:
    using CStoryTalk::CStoryTalk;
};

using Stone716 = FiveStoneScript<716, kEvent716Lines, kEvent716Late>;
class CEvent716 final : public CStoryBattle<Stone716::script, Stone716::rows> {
public:
    using CStoryBattle::CStoryBattle;
};
using Stone717 = FiveStoneScript<717, kEvent717Lines, kEvent717Late>;
class CEvent717 final : public CStoryBattle<Stone717::script, Stone717::rows> {
public:
    using CStoryBattle::CStoryBattle;
};

/// Two of its lines are told by how many of the four roots are quieted.
class CEvent718 final : public CStoryBattle<kEvent718Script> {
public:
    using CStoryBattle::CStoryBattle;

protected:
    // Work[0] holds how many of flags 719, 720, 816 and 817 are done. None jumps to step 10 and
    // four to 1000, so the counted steps 550 and 560 are met with one to three. Each needs three
    // rows in kEvent718Lines, in that order.
    std::optional<int> OwnStep() override;
};

class CEvent719 final : public CStoryTalk<kEvent719Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
// Plays the same lines as 719; only the flag set at the end differs, which lets 718 count the two
// roots separately.
class CEvent720 final : public CStoryTalk<kEvent720Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
class CEvent721 final : public CStoryBattle<kEvent721Script, kEvent721Rows> {
public:
    using CStoryBattle::CStoryBattle;
};
class CEvent722 final : public CGlimpseEvent {
public:
    CEvent722(CEventList* list, int x, int y, int number)
        : CGlimpseEvent(list, x, y, number, Glimpse722::script, Glimpse722::glimpseStep)
    {
    }
};
class CEvent723 final : public CGlimpseEvent {
public:
    CEvent723(CEventList* list, int x, int y, int number)
        : CGlimpseEvent(list, x, y, number, Glimpse723::script, Glimpse723::glimpseStep)
    {
    }
};
class CEvent729 final : public CStoryTalk<kEvent729Script, kConversationMarker> {
public:
    using CStoryTalk::CStoryTalk;
};
