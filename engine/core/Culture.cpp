/*
 * Looks up English month and day names in fixed tables and orders names for lists. The lookups
 * return references into the tables, or to one shared empty string when the number is out of
 * range. CompareNames decides by folded letters first, then by length, then by case.
 */
#include "engine/core/Culture.h"

#include <array>

namespace engine {

namespace {
const std::string kEmpty;
const std::array<std::string, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
const std::array<std::string, 12> kMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Folds ASCII letters only; other bytes, such as those of UTF-8 sequences, pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
}  // namespace

const std::string& Culture::MonthName(int m) { return m >= 1 && m <= 12 ? kMonths[static_cast<size_t>(m - 1)] : kEmpty; }
const std::string& Culture::AbbreviatedMonthName(int m) {
    return m >= 1 && m <= 12 ? kMonthsShort[static_cast<size_t>(m - 1)] : kEmpty;
}
const std::string& Culture::DayName(DayOfWeek d) {
    // A negative value becomes a huge size_t, so the one test below covers both ends.
    auto i = static_cast<size_t>(d);
    return i < 7 ? kDays[i] : kEmpty;
}
const std::string& Culture::AbbreviatedDayName(DayOfWeek d) {
    auto i = static_cast<size_t>(d);
    return i < 7 ? kDaysShort[i] : kEmpty;
}

int Culture::CompareNames(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = Lower(a[i]), y = Lower(b[i]);
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    // Length decides before case: "Ab" comes before "abc".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: the first case difference decides, lower case first.
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return IsUpper(a[i]) ? 1 : -1;
    return Sign(a.compare(b));
}

}  // namespace engine
