/*
 * Pairs the enumerators of the five option enumerations with their text, one EnumNames
 * specialisation each. The order catalogue searches these arrays both ways, from number to name
 * and from name to number.
 */
#pragma once

#include "platform/scene_data/field_codec.h"
#include "transitions/orders/option_enums.h"

namespace beatpad {

template <>
struct EnumNames<StartCorner> {
    // The catalogue's lookups compare an entry's value or name, not its position, and the first
    // match wins, so names and numbers should stay unique within an array.
    static constexpr EnumName<StartCorner> values[] = {
        {"TopLeft", StartCorner::TopLeft},       {"TopRight", StartCorner::TopRight},
        {"BottomLeft", StartCorner::BottomLeft}, {"BottomRight", StartCorner::BottomRight},
        {"Random", StartCorner::Random},
    };
};

template <>
struct EnumNames<StartSide> {
    // An enumerator without an entry here would be printed as a bare number by describeOptions and
    // could not be found by name.
    static constexpr EnumName<StartSide> values[] = {
        {"Top", StartSide::Top},     {"Left", StartSide::Left},     {"Bottom", StartSide::Bottom},
        {"Right", StartSide::Right}, {"Random", StartSide::Random},
    };
};

template <>
struct EnumNames<LineDirection> {
    static constexpr EnumName<LineDirection> values[] = {
        {"Horizontal", LineDirection::Horizontal},
        {"Vertical", LineDirection::Vertical},
        {"Random", LineDirection::Random},
    };
};

template <>
struct EnumNames<DiamondDirection> {
    static constexpr EnumName<DiamondDirection> values[] = {
        {"Inward", DiamondDirection::Inward},
        {"Outward", DiamondDirection::Outward},
        {"Random", DiamondDirection::Random},
    };
};

template <>
struct EnumNames<SpiralDirection> {
    static constexpr EnumName<SpiralDirection> values[] = {
        {"Clockwise", SpiralDirection::Clockwise},
        {"CounterClockwise", SpiralDirection::CounterClockwise},
        {"Random", SpiralDirection::Random},
    };
};

}  // namespace beatpad
