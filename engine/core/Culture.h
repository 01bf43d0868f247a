#pragma once
// The English (United States) texts the game shows for dates, and the name comparison used
// for sorted lists. The game ships in English only, so there is one culture.
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {

class Culture {
public:
    /// "January" .. "December" for month 1..12; empty outside.
    static const std::string& MonthName(int month);
    /// "Jan" .. "Dec".
    static const std::string& AbbreviatedMonthName(int month);
    /// "Sunday" .. "Saturday".
    static const std::string& DayName(DayOfWeek day);
    /// "Sun" .. "Sat" (the "en-US" abbreviations).
    static const std::string& AbbreviatedDayName(DayOfWeek day);

    /// Orders names as a reader expects: letters compare without regard to case first
    /// ("apple" < "Banana" < "cherry"), then a lower-case letter comes before its upper-case
    /// form, then the plain byte order breaks any tie. Negative, zero or positive.
    static int CompareNames(std::string_view a, std::string_view b);
};

}  // namespace engine
