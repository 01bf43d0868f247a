#pragma once
// The cloud-save key-value set: text values by key, each with a data type, a merge rule and a change
// time, serialised as {"i": {key: {"v": value, "m": {"d": 4, "p": rule, "t": ticks}}}, "c": {}}.
// Older sets with the member names "SIs", "SCs", "_vs", "_md", "dT", "pT", "tS" read alike.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace services {

enum class MergeRule { LATEST = 0, HIGHEST = 1 };

struct KeyValueItem {
    std::string value;
    int dataType = 4;  // 4: text, the only kind the game stores
    MergeRule mergeRule = MergeRule::LATEST;
    /// 100-ns ticks since 0001-01-01 with the date kind in the top two bits, as decimal text.
    std::string changeTime = "0";
};

class KeyValueSet {
public:
    /// Sets the value and stamps the change time with now (UTC).
    void Set(const std::string& key, const std::string& value);
    /// The value, or "" when the key is absent.
    std::string Get(const std::string& key) const;
    bool Has(const std::string& key) const { return items.count(key) != 0; }
    void Clear() { items.clear(); }

    /// Compact JSON text of the set.
    std::string Serialize() const;
    /// None when `json` is not a set (missing or wrong members, numbers that do not fit).
    static std::optional<KeyValueSet> Parse(const std::string& json);
    /// The saved-game byte form: standard Base64 of the UTF-8 serialised set.
    std::string ToSavedGameBytes() const;
    /// Reads the byte form, also accepting the serialised set itself.
    static std::optional<KeyValueSet> FromSavedGameBytes(const std::string& bytes);

    /// UTC now as packed ticks.
    static uint64_t NowTicks();

    std::map<std::string, KeyValueItem> items;

private:
    static std::optional<KeyValueSet> ParseChecked(const std::string& json);
};

}  // namespace services
