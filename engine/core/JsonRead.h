#pragma once
// Reading JSON values into fields with every number range-checked first. A number that does not
// fit its field (1e30 in an int, -1 in an unsigned, 1e300 in a float) would otherwise be converted
// anyway, which is undefined and writes garbage back at the next save. Every reader of a stored or
// designer file goes through here: saves, settings, designer data, the service files.
//
//   ReadJsonMember(j, "gold", record.gold);      // missing or null keeps the field as it is
//   ReadJsonValue(j, record.gold, "gold");       // the value itself
//
// Arrays, fixed arrays, maps with text keys and optionals are read element by element; any other
// type goes through its own from_json (which should build on these helpers in turn). A failure is
// a JsonFieldError naming the field's path ("puttSave.abilityShotCounter[2]"). Everything here is a
// template over the JSON kind, so the library's declarations are enough until a reader is used.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string path, const std::string& reason)
        : std::runtime_error("field \"" + path + "\" " + reason), path_(std::move(path)), reason_(reason) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

namespace json_read_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsTextMap : std::false_type {};
template <class V, class C, class A> struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A> struct IsTextMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

inline std::string Join(std::string_view path, std::string_view key) {
    if (path.empty()) return std::string(key);
    return std::string(path) + "." + std::string(key);
}

inline std::string Index(std::string_view path, size_t i) { return std::string(path) + "[" + std::to_string(i) + "]"; }

template <class J> std::string Shown(const J& j) {
    std::string text = j.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

template <class T> std::string KindName() {
    if constexpr (std::is_floating_point_v<T>) {
        return std::to_string(sizeof(T) * 8) + "-bit number";
    } else {
        return std::string(std::is_signed_v<T> ? "" : "non-negative ") + std::to_string(sizeof(T) * 8) +
               "-bit whole number";
    }
}

template <class T, class J> T Integer(const J& j, std::string_view path) {
    auto doesNotFit = [&] {
        return JsonFieldError(std::string(path), "holds " + Shown(j) + ", which does not fit a " + KindName<T>());
    };
    if (j.is_number_unsigned()) {
        auto v = j.template get<std::uint64_t>();
        if (!std::in_range<T>(v)) throw doesNotFit();
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.template get<std::int64_t>();
        if (!std::in_range<T>(v)) throw doesNotFit();
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        // Whole-number fields have always taken a fractional value by dropping the fraction.
        double d = std::trunc(j.template get<double>());
        const double lowest = static_cast<double>(std::numeric_limits<T>::min());
        const double pastHighest = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!std::isfinite(d) || d < lowest || d >= pastHighest) throw doesNotFit();
        return static_cast<T>(d);
    }
    if (j.is_boolean()) return static_cast<T>(j.template get<bool>());
    throw JsonFieldError(std::string(path), "holds " + Shown(j) + " where a number belongs");
}

template <class T, class J> T Floating(const J& j, std::string_view path) {
    if (!j.is_number()) throw JsonFieldError(std::string(path), "holds " + Shown(j) + " where a number belongs");
    double d = j.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        throw JsonFieldError(std::string(path), "holds " + Shown(j) + ", which does not fit a " + KindName<T>());
    return static_cast<T>(d);
}

}  // namespace json_read_detail

/// The number `j` as T, range-checked; throws JsonFieldError naming `path` when it is not a
/// number or does not fit T.
template <class T, class J> T JsonNumber(const J& j, std::string_view path) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(JsonNumber<std::underlying_type_t<T>>(j, path));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw JsonFieldError(std::string(path), "holds " + json_read_detail::Shown(j) + " where true or false belongs");
        return j.template get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        return json_read_detail::Floating<T>(j, path);
    } else {
        static_assert(std::is_integral_v<T>, "JsonNumber reads numbers, enumerations and booleans");
        return json_read_detail::Integer<T>(j, path);
    }
}

/// Reads the value `j` into `out`; throws JsonFieldError naming `path` (a number that does not
/// fit, a value of the wrong kind, a short fixed array).
template <class J, class T> void ReadJsonValue(const J& j, T& out, std::string_view path) {
    using namespace json_read_detail;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        out = JsonNumber<T>(j, path);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            ReadJsonValue(j, v, path);
            out = std::move(v);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw JsonFieldError(std::string(path), "holds " + Shown(j) + " where a list belongs");
        T fresh;
        fresh.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type v{};
            ReadJsonValue(j[i], v, Index(path, i));
            fresh.push_back(std::move(v));
        }
        out = std::move(fresh);
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) throw JsonFieldError(std::string(path), "holds " + Shown(j) + " where a list belongs");
        if (j.size() < out.size())
            throw JsonFieldError(std::string(path), "holds " + std::to_string(j.size()) + " entries where " +
                                                        std::to_string(out.size()) + " belong");
        for (size_t i = 0; i < out.size(); ++i) ReadJsonValue(j[i], out[i], Index(path, i));
    } else if constexpr (IsTextMap<T>::value) {
        if (!j.is_object()) throw JsonFieldError(std::string(path), "holds " + Shown(j) + " where a table belongs");
        T fresh;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type v{};
            ReadJsonValue(it.value(), v, Join(path, it.key()));
            fresh.emplace(it.key(), std::move(v));
        }
        out = std::move(fresh);
    } else {
        try {
            j.get_to(out);
        } catch (const JsonFieldError& e) {
            // A nested record names its own fields; put the outer path in front.
            throw JsonFieldError(Join(path, e.path()), e.reason());
        } catch (const typename J::exception& e) {
            throw JsonFieldError(std::string(path), std::string("cannot be read: ") + e.what());
        }
    }
}

/// Reads member `key` of the object `j` into `out` when it is present and not null; otherwise
/// `out` keeps its value. A value that cannot be read throws JsonFieldError naming the member.
template <class J, class T> void ReadJsonMember(const J& j, std::string_view key, T& out) {
    if (!j.is_object()) return;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    ReadJsonValue(*it, out, key);
}

}  // namespace engine

namespace engine {

/// Member `key` of `j` as T when present and not null, else `fallback`; range-checked like
/// ReadJsonMember.
template <class T, class J> T JsonMemberOr(const J& j, std::string_view key, T fallback) {
    ReadJsonMember(j, key, fallback);
    return fallback;
}

}  // namespace engine
