// The shaped reveals' set-ups in named bits: for each of the 36 members, how far the working
// area grows past the caller's and the path word of each of its up to four shape tracks.
// The routine (shaped.cpp) walks them and the words (shaped_members.cpp) read them.
#pragma once

#include "effects/dispatch.h"

#include <cstdint>

namespace zefx::effects::shaped {

// Path word bits.
inline constexpr uint32_t kCentred = 0x01;
inline constexpr uint32_t kLeftToRight = 0x02;
inline constexpr uint32_t kRightToLeft = 0x04;
inline constexpr uint32_t kTopToBottom = 0x08;
inline constexpr uint32_t kBottomToTop = 0x10;
inline constexpr uint32_t kToMiddleX = 0x20;
inline constexpr uint32_t kToMiddleY = 0x40;
inline constexpr uint32_t kIdle = 0x100;
inline constexpr uint32_t kCircle = 0x200;
inline constexpr uint32_t kEllipse = 0x400;
inline constexpr uint32_t kReversed = 0x800;
inline constexpr uint32_t kFront = 0x1000;
inline constexpr uint32_t kAlternate = 0x2000;
inline constexpr uint32_t kPrelude = 0x4000;
inline constexpr uint32_t kEven = 0x8000;
inline constexpr uint32_t kOdd = 0x10000;
inline constexpr uint32_t kDirectionMask = 0xFF;  // the direction bits, kCentred to kToMiddleY

// The working area is a step larger on these sides, so a shape can start outside it.
enum Grow : uint8_t { kNone = 0, kTopBottom = 1, kLeftRight = 2, kAll = 3 };

struct CodeSetup {
    Grow grow;
    uint32_t paths[4];  // ellipse form; circles swap kEllipse for kCircle
};

inline constexpr uint32_t I = kIdle;
// A shape walking its path backward shrinks to its centre or leaves the area; walking it
// forward it grows from nothing or enters. The set-ups are written in the ellipse form.
inline constexpr uint32_t kLeaving = kEllipse | kReversed;
inline constexpr uint32_t kEntering = kEllipse | kFront;
// Two-pass tracks: one copies on the even steps, the other on the odd ones, the latter
// either in the same walk or in a walk of its own after the first (the prelude).
inline constexpr uint32_t kEvenSteps = kAlternate | kEven;
inline constexpr uint32_t kOddSteps = kAlternate | kOdd;
inline constexpr uint32_t kOddStepsAfter = kAlternate | kOdd | kPrelude;

// One set-up per member, 15000 + k and 16000 + k alike.
inline constexpr CodeSetup kSetups[kShapedSetups] = {
    {kNone, {kLeaving | kCentred, I, I, I}},
    {kNone, {kEntering | kCentred, I, I, I}},
    {kTopBottom, {kLeaving | kLeftToRight, I, I, I}},
    {kTopBottom, {kEntering | kLeftToRight, I, I, I}},
    {kTopBottom, {kLeaving | kRightToLeft, I, I, I}},
    {kTopBottom, {kEntering | kRightToLeft, I, I, I}},
    {kLeftRight, {kLeaving | kTopToBottom, I, I, I}},
    {kLeftRight, {kEntering | kTopToBottom, I, I, I}},
    {kLeftRight, {kLeaving | kBottomToTop, I, I, I}},
    {kLeftRight, {kEntering | kBottomToTop, I, I, I}},
    {kAll, {kEvenSteps | kLeaving | kCentred, I, kOddSteps | kLeaving | kCentred, I}},
    {kAll, {kEvenSteps | kEntering | kCentred, I, kOddSteps | kEntering | kCentred, I}},
    {kAll, {kEvenSteps | kLeaving | kCentred, I, kOddStepsAfter | kEntering | kCentred, I}},
    {kAll, {kEvenSteps | kEntering | kCentred, I, kOddStepsAfter | kLeaving | kCentred, I}},
    {kTopBottom, {kEvenSteps | kLeaving | kLeftToRight, I, kOddSteps | kLeaving | kLeftToRight, I}},
    {kTopBottom, {kEvenSteps | kEntering | kLeftToRight, I, kOddSteps | kEntering | kLeftToRight, I}},
    {kTopBottom, {kEvenSteps | kLeaving | kLeftToRight, I, kOddStepsAfter | kEntering | kLeftToRight, I}},
    {kTopBottom, {kEvenSteps | kEntering | kLeftToRight, I, kOddStepsAfter | kLeaving | kLeftToRight, I}},
    {kTopBottom, {kEvenSteps | kLeaving | kRightToLeft, I, kOddSteps | kLeaving | kRightToLeft, I}},
    {kTopBottom, {kEvenSteps | kEntering | kRightToLeft, I, kOddSteps | kEntering | kRightToLeft, I}},
    {kTopBottom, {kEvenSteps | kLeaving | kRightToLeft, I, kOddStepsAfter | kEntering | kRightToLeft, I}},
    {kTopBottom, {kEvenSteps | kEntering | kRightToLeft, I, kOddStepsAfter | kLeaving | kRightToLeft, I}},
    {kLeftRight, {kEvenSteps | kLeaving | kTopToBottom, I, kOddSteps | kLeaving | kTopToBottom, I}},
    {kLeftRight, {kEvenSteps | kEntering | kTopToBottom, I, kOddSteps | kEntering | kTopToBottom, I}},
    {kLeftRight, {kEvenSteps | kLeaving | kTopToBottom, I, kOddStepsAfter | kEntering | kTopToBottom, I}},
    {kLeftRight, {kEvenSteps | kEntering | kTopToBottom, I, kOddStepsAfter | kLeaving | kTopToBottom, I}},
    {kLeftRight, {kEvenSteps | kLeaving | kBottomToTop, I, kOddSteps | kLeaving | kBottomToTop, I}},
    {kLeftRight, {kEvenSteps | kEntering | kBottomToTop, I, kOddSteps | kEntering | kBottomToTop, I}},
    {kLeftRight, {kEvenSteps | kLeaving | kBottomToTop, I, kOddStepsAfter | kEntering | kBottomToTop, I}},
    {kLeftRight, {kEvenSteps | kEntering | kBottomToTop, I, kOddStepsAfter | kLeaving | kBottomToTop, I}},
    {kTopBottom,
     {kEvenSteps | kEntering | kLeftToRight, kEvenSteps | kEntering | kRightToLeft,
      kOddSteps | kEntering | kLeftToRight, kOddSteps | kEntering | kRightToLeft}},
    {kLeftRight,
     {kEvenSteps | kEntering | kTopToBottom, kEvenSteps | kEntering | kBottomToTop,
      kOddSteps | kEntering | kTopToBottom, kOddSteps | kEntering | kBottomToTop}},
    {kTopBottom, {kEntering | kToMiddleX, kEntering | kToMiddleX, I, I}},
    {kTopBottom, {kLeaving | kToMiddleX, kLeaving | kToMiddleX, I, I}},
    {kLeftRight, {kEntering | kToMiddleY, kEntering | kToMiddleY, I, I}},
    {kLeftRight, {kLeaving | kToMiddleY, kLeaving | kToMiddleY, I, I}},
};
}  // namespace zefx::effects::shaped
