#pragma once
// The clubhouse floor's tables and chairs: a table on each half with chair pairs around it, drawn
// from the TABLES and SEATS upgrade levels. Each drawing sets the plain pictures again before the
// left ones are mirrored, so redrawing never mirrors twice. Nothing is stored here.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

class FlipRawImage;

struct TableCosmeticData {
    /// The right table's place; the left one is mirrored.
    engine::Vector2 offset;
    /// The table picture (a texture id).
    std::string spt;
};

struct SeatCosmeticData {
    engine::Vector2 offset;
    /// Where the figure seated on the right chair stands.
    engine::Vector2 characterOffset;
    /// Drawn in front of the table.
    bool isAboveTable = false;
    /// Which way the left figure faces; the right one faces the other way.
    bool isFacingRight = false;
};

struct SeatingCosmeticData {
    std::vector<SeatCosmeticData> SeatData;
    std::string spt;
};

class TableChairManager : public engine::Component {
public:
    /// The SEATS level whose extra chair sets stand in for the regular chairs.
    static constexpr int MAX_SEAT_LEVEL = 5;

    std::vector<SeatingCosmeticData> SeatUpgradeCosmetics;
    std::vector<TableCosmeticData> TableUpgradeCosmetics;
    engine::Ref<engine::GameObject> LeftTablesAndChairs, RightTablesAndChairs;
    std::vector<engine::Ref<engine::RawImage>> LeftSeats, RightSeats;
    std::vector<engine::Ref<FlipRawImage>> LeftSeatFlips;
    engine::Ref<FlipRawImage> LeftTableFlip;
    engine::Ref<engine::RawImage> leftTable, rightTable;
    std::vector<engine::Ref<engine::RectTransform>> LeftSeatCharacters, RightSeatCharacters;
    engine::Ref<engine::GameObject> LeftSideMaxChairs, RightSideMaxChairs, LeftSideMaxExChairs, RightSideMaxExChairs;
    engine::Ref<engine::Transform> LeftSeatTopLayering, LeftSeatBottomLayering, LeftPlayerTopLayering, LeftPlayerBottomLayering;
    engine::Ref<engine::Transform> RightSeatTopLayering, RightSeatBottomLayering, RightPlayerTopLayering, RightPlayerBottomLayering;

    void InitTablesAndChairs(int tableLvl, int seatLvl);
    void SetSeatCosmetics(int seatLvl);
    void SetTableCosmetics(int tableLvl);
    void ToggleObjects(int idx, bool toggle);

private:
    static void Picture(engine::RawImage* image, const std::string& textureId, engine::Vector2 at);
};

}  // namespace game
