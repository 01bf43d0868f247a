#pragma once
// The account the player's save was made under, kept with the player record (the inventory). The
// leaderboards and achievements send nothing for another account's save; the record lives above
// them, so they reach it through this side of it.
#include <string>

namespace game {

class SaveAccountSource {
public:
    virtual ~SaveAccountSource() = default;
    /// The account's display name the save was made under; empty before any sign-in.
    virtual const std::string& GetUserID() const = 0;
    /// The account identifier that goes with it; empty when the save predates it.
    virtual const std::string& GetUserAccountID() const = 0;

    /// Whether the account signed in now is the one the save was made under (any account is, while
    /// the save names none).
    bool BelongsToSignedInAccount() const;
};

}  // namespace game
