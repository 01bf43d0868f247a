/*
 * Turns the small tables below into JSON documents held in memory. GenerateContent walks the
 * courses in list order, builds the holes, enemies and course record of each, adds the documents
 * shared by all courses, and returns them keyed by path; FileText turns one into the text to
 * write. The functions keep no changing state and use neither clock nor random numbers. Documents
 * refer to each other by id, so the id helpers and table names must stay in step across all of
 * them.
 */
#pragma once
// Writes the game's course content from piece templates: the three courses with their 18 holes
// each (track tiles laid along a path from tee to cup), the placeholder enemies, the course
// models and the ball abilities with their alteration catalogue. Deterministic: the same program
// always gives the same files, and the content test rebuilds them and compares.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/courses/ObstacleKinds.h"

namespace coursegen {

using nlohmann::json;

// Edge length of a track tile in world units; grid steps are multiplied by it to get positions.
constexpr float TILE = 4.0f;
// Distance along x from one hole's tee to the next. The shapes stray at most two tiles (8 units)
// sideways and the catch-all zone reaches 8 more, so neighbouring zones keep 16 units apart. A
// much wider shape needs a larger spacing.
constexpr float HOLE_SPACING = 48.0f;
// Used both for the height of the tiles after a ramp and for the ramp piece's own rise; the two
// must agree or the track would have a step in it.
constexpr float RAMP_RISE = 1.0f;
constexpr float BALL_SPAWN_HEIGHT = 0.5f;
// A group is closed once it holds this many pieces. Pieces are counted, not tiles, and some tees
// make two.
constexpr int PIECES_PER_GROUP = 4;
// Also the size of the shape table and, halved, the border between the front and the back nine.
constexpr int HOLES = 18;

// One course's fixed facts. The enemy and hole numbers are derived from location and baseLevel,
// and hue is the starting colour shift in degrees.
struct CourseInfo {
    const char* id;
    const char* name;
    const char* description;
    int location;
    int baseLevel;
    float hue;
};

// The position in this list chooses obstacles, elements and the battle sound, while Enemies takes
// the course number as location - 4. Both must count 0, 1, 2, so keep the locations consecutive
// and in list order.
inline const std::array<CourseInfo, 3>& CourseList() {
    static const std::array<CourseInfo, 3> list = {{
        {"rolling_greens", "Rolling Greens", "Gentle hills where the grass hides more than golf balls.", 4, 1, 0.0f},
        {"forgotten_sands", "Forgotten Sands", "Dunes, ruins and things that burrow.", 5, 12, 40.0f},
        {"candy_kingdom", "Candy Kingdom", "Sweet to look at, sour to play.", 6, 24, 300.0f},
    }};
    return list;
}

// Every obstacle kind, placed on holes in turn so each course shows all of them.
inline const std::vector<std::string>& ObstacleKinds() { return game::KnownObstacleKinds(); }

// Holds what a kind needs wherever it stands. Values that depend on the hole are added in
// HoleLayout: the cannon's landing points and the mana type of the front nine's pots. A kind with
// no entry here gets an empty object.
inline json ObstacleParameters(const std::string& kind) {
    // Small loops inside one tile, crawled slowly enough for a ball to catch the worm.
    if (kind == "BossWormObstacle") return {{"circleRadius", 0.6}, {"numberOfNodesPerQuadrant", 2}, {"speed", 1.2}, {"maxHealth", 4}};
    // Out of the ground to about ball-lifting height; the ball is carried about as high.
    if (kind == "SmallWormObstacle") return {{"isVerticalWorm", true}, {"WormMaxHeight", 0.6}, {"InitialStartDelay", 0.5}};
    if (kind == "CannonObstacle") return {{"cannonAngle", 45}, {"timeForArrowMovement", 1.0}};
    if (kind == "PressurePlateManagerObstacle") return {{"plateCount", 3}};
    if (kind == "JellybeanStackObstacle") return {{"maxHealth", 2}};
    // The block waits at the top at first, so the lane is open when the hole starts.
    if (kind == "ThwompObstacle") return {{"startThwompOnTop", true}};
    if (kind == "PoisonCloudObstacle")
        return {{"InitalTimeDelay", 1.0}, {"TimeBetweenPoisons", 1.5}, {"TimeToMoveToNextPoisonSpot", 1.5}, {"TimeBeforeDroppingPoison", 0.5},
                {"TimeForPoisonToDrop", 0.6}, {"TimeForPoisonToRemain", 3.0}, {"poisonSize", 1.2}};
    // The default for the back nine; HoleLayout overwrites the type on holes 1 to 9.
    if (kind == "PotBoost") return {{"boostType", "HEAL"}, {"minHealingOrMana", 20}, {"maxHealingOrMana", 35}};
    if (kind == "EggManagerObstacle") return {{"eggCount", 3}, {"maxHealth", 1}};
    return json::object();
}

// Paths from the tee: each letter is the direction of the next tile (N +z, E +x, W -x);
// 'R' is a northward ramp tile. E and W never follow each other, so a path never crosses itself.
inline const std::array<const char*, HOLES>& HoleShapes() {
    // A shape has one letter fewer than the hole has tiles. Each starts with N, and each R is
    // followed by N: ramp pieces are written unturned, so a path must enter a ramp from the south
    // and leave it to the north.
    static const std::array<const char*, HOLES> shapes = {
        "NN",    "NNE",    "NRN",    "NENN",  "NWWN",   "NNRN",  "NEENW", "NRNEN",  "NNWNN",
        "NNN",   "NENEN",  "NWNRN",  "NNEEN", "NRNWWN", "NENRN", "NWNNE", "NNRNEN", "NENWNN"};
    return shapes;
}

// One square of the track on a whole-number grid with the tee at 0, 0. The height is that of the
// floor where the ball enters, so a ramp carries its low end; walls lists the sides still closed.
struct Tile {
    int x = 0, z = 0;
    float height = 0.0f;
    bool ramp = false;
    std::string walls = "NESW";
};

inline json Point(float x, float y, float z) { return json::array({x, y, z}); }

// Walks the letters once to place the tiles and a second time to open the walls between them.
// "NRN" gives heights 0, 0, 0, 1: the ramp is the third tile and the one after it stands a full
// rise higher.
inline std::vector<Tile> LayTiles(const std::string& shape) {
    // The tee is there before any letter is read, so even an empty shape returns one tile and
    // front() and back() stay valid.
    std::vector<Tile> tiles(1);
    float height = 0.0f;
    for (char step : shape) {
        // Starts from the previous tile's place, which the letter then moves by one.
        Tile next = tiles.back();
        next.ramp = false;
        next.walls = "NESW";
        // The climb is added on leaving a ramp, not on entering it, so the ramp keeps its low end
        // as its height.
        if (tiles.back().ramp) height += RAMP_RISE;
        next.height = height;
        // Any letter other than E and W steps north, which is how R moves too.
        if (step == 'E') ++next.x;
        else if (step == 'W') --next.x;
        else ++next.z;
        next.ramp = step == 'R';
        tiles.push_back(next);
    }
    // Open the shared side of each pair of neighbours.
    auto open = [](Tile& t, char side) { t.walls.erase(std::remove(t.walls.begin(), t.walls.end(), side), t.walls.end()); };
    for (size_t i = 1; i < tiles.size(); ++i) {
        Tile& a = tiles[i - 1];
        Tile& b = tiles[i];
        // Neighbours differ along one axis only, so equal x means b lies north of a. For "NNE" the
        // tee keeps E, S and W, the corner keeps N and W, and the cup keeps N, E and S.
        if (b.x > a.x) { open(a, 'E'); open(b, 'W'); }
        else if (b.x < a.x) { open(a, 'W'); open(b, 'E'); }
        else { open(a, 'N'); open(b, 'S'); }
    }
    return tiles;
}

// Pieces are never turned: the closed sides are named in walls instead, with rotationY at 0. The
// rise and decorations keys are written only when they hold something.
inline json Piece(const std::string& kind, float x, float y, float z, float size, const std::string& walls, float rise = 0.0f,
                  std::vector<std::string> decorations = {}) {
    json p = {{"kind", kind}, {"position", Point(x, y, z)}, {"rotationY", 0.0}, {"size", size}, {"walls", walls}};
    if (rise != 0.0f) p["rise"] = rise;
    if (!decorations.empty()) p["decorations"] = decorations;
    return p;
}

// The hole is counted from 0. Its shape depends on the hole alone, so the three courses share
// their tracks and differ in ids and obstacles.
inline json HoleLayout(const CourseInfo& course, int courseIndex, int hole) {
    const std::string shape = HoleShapes()[static_cast<size_t>(hole)];
    const std::vector<Tile> tiles = LayTiles(shape);
    const float originX = static_cast<float>(hole) * HOLE_SPACING;
    // Grid to world, with each hole moved along x by its number: tile x = 1 on hole index 2 lies
    // at 2 * 48 + 4 = 100.
    auto wx = [&](const Tile& t) { return originX + static_cast<float>(t.x) * TILE; };
    auto wz = [&](const Tile& t) { return static_cast<float>(t.z) * TILE; };

    json groups = json::array();
    json group = {{"pieces", json::array()}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        const bool first = i == 0, last = i + 1 == tiles.size();
        // A bend has a sideways step on exactly one side. At the third tile of "NNE" the step in
        // keeps x and the step out changes it, so it is a bend; between two E steps both change it
        // and the tile is straight.
        const bool bend = !first && !last && (tiles[i - 1].x != t.x) != (tiles[i + 1].x != t.x);
        // Every third hole, starting with the first, splits its tee in two. The floor gets no
        // walls and the wall piece gets them all, so together they match what one end piece would
        // hold.
        if (first && hole % 3 == 0) {
            // The tee as a lone floor and a lone wall piece.
            group["pieces"].push_back(Piece("floor", wx(t), t.height, wz(t), TILE, ""));
            group["pieces"].push_back(Piece("wall", wx(t), t.height, wz(t), TILE, t.walls));
        } else {
            // The order of the tests matters: tee and cup win over the tile's form, and a ramp
            // wins over a bend.
            std::string kind = first ? "end" : last ? "cup" : t.ramp ? "ramp" : bend ? "bend" : "straight";
            std::vector<std::string> decorations;
            if (last) decorations = {"Corner Post", "Flower Bed"};
            group["pieces"].push_back(Piece(kind, wx(t), t.height, wz(t), TILE, t.walls, t.ramp ? RAMP_RISE : 0.0f, decorations));
        }
        // The last tile closes its group however short it is, or its pieces would be lost. "NENN"
        // on hole 4 makes six pieces because of its split tee, so it gets groups of four and two.
        if (group["pieces"].size() >= PIECES_PER_GROUP || last) {
            groups.push_back(group);
            group = {{"pieces", json::array()}};
        }
    }

    const Tile& tee = tiles.front();
    const Tile& cup = tiles.back();
    const Tile& mid = tiles[tiles.size() / 2];
    float minX = wx(tee), maxX = wx(tee), maxZ = wz(cup), top = 0.0f;
    for (const Tile& t : tiles) {
        minX = std::min(minX, wx(t));
        maxX = std::max(maxX, wx(t));
        maxZ = std::max(maxZ, wz(t));
        // A ramp counts with its high end, so top is the highest floor on the hole and stays 0 on
        // a flat one.
        top = std::max(top, t.height + (t.ramp ? RAMP_RISE : 0.0f));
    }
    // Ids count from 1 with two digits, as in "rolling_greens_hole_01". The introRotations are
    // points on the track rather than angles, in the same order as the positions: cup, middle,
    // tee. The catch-all zone reaches two tiles past the outermost tile centres: for "NN" on hole
    // 1 it is 16 by 24 units around x = 0, z = 4.
    json layout = {
        {"id", std::string(course.id) + "_hole_" + (hole < 9 ? "0" : "") + std::to_string(hole + 1)},
        {"holeNumber", hole + 1},
        {"ballSpawn", Point(wx(tee), tee.height + BALL_SPAWN_HEIGHT, wz(tee))},
        {"cup", Point(wx(cup), cup.height, wz(cup))},
        {"introPositions", json::array({Point(wx(cup), cup.height + 8.0f, wz(cup) + 6.0f), Point(wx(mid), mid.height + 10.0f, wz(mid)),
                                        Point(wx(tee), tee.height + 6.0f, wz(tee) - 6.0f)})},
        {"introRotations", json::array({Point(wx(cup), cup.height, wz(cup)), Point(wx(mid), mid.height, wz(mid)), Point(wx(tee), tee.height, wz(tee))})},
        {"groups", groups},
        // A catch-all zone below the hole: a ball that leaves the track falls into it.
        {"outOfBounds", json::array({{{"position", Point((minX + maxX) * 0.5f, -4.0f, maxZ * 0.5f)},
                                      {"size", Point(maxX - minX + 4.0f * TILE, 2.0f, maxZ + 4.0f * TILE)}}})},
    };
    // A hole that climbs gets a second zone, 6 units above its highest floor and three tiles
    // square around the cup. A flat hole has top at 0 and gets none.
    if (top > 0.0f) layout["outOfBounds"].push_back({{"position", Point(wx(cup), top + 6.0f, wz(cup))}, {"size", Point(3.0f * TILE, 2.0f, 3.0f * TILE)}});

    const auto& kinds = ObstacleKinds();
    // The course index shifts the list by one, so the same hole starts from a different kind on
    // each course. The list must not be empty, since its size is the divisor.
    const std::string& kind = kinds[static_cast<size_t>(hole + courseIndex) % kinds.size()];
    // Nine places further along the list. A list whose length divides 9 would give a hole the same
    // kind twice.
    const std::string& hardKind = kinds[static_cast<size_t>(hole + courseIndex + HOLES / 2) % kinds.size()];
    // Obstacles stand on straight, flat tiles where there are any, turned to face down the lane
    // (their local forward toward the cup), so their pieces leave the way through open.
    std::vector<size_t> straight;
    // Tee and cup are left out, so an obstacle never stands on the ball's start or on the hole
    // itself.
    for (size_t i = 1; i + 1 < tiles.size(); ++i) {
        const bool turns = (tiles[i - 1].x != tiles[i].x) != (tiles[i + 1].x != tiles[i].x);
        if (!tiles[i].ramp && !turns) straight.push_back(i);
    }
    // The normal obstacle takes the first straight tile. "NENEN" has none, since every inner tile
    // is a bend, so it falls back to the tile after the tee.
    const size_t spotIndex = !straight.empty() ? straight.front() : tiles.size() > 2 ? 1 : tiles.size() / 2;
    // The hardcore obstacle looks for the straight tile nearest the middle that the normal one
    // doesn't use. "NNEEN" has straight tiles 1 and 3, so the normal one stands on 1 and the
    // hardcore one on 3. With a single straight tile, as in "NEENW", both get the same one; with
    // none, the middle tile is used.
    size_t midIndex = tiles.size() / 2;
    if (!straight.empty()) {
        midIndex = straight.back();
        for (size_t i : straight)
            if (i != spotIndex && (midIndex == spotIndex || std::abs(static_cast<int>(i) - static_cast<int>(tiles.size() / 2)) <
                                                               std::abs(static_cast<int>(midIndex) - static_cast<int>(tiles.size() / 2))))
                midIndex = i;
    }
    // Degrees about y, taken from the step into the tile: 90 for east, -90 for west, 0 for north.
    // It reads the tile before, so the index must be at least 1; any path of two or more tiles
    // ensures that above.
    auto facing = [&](size_t i) {
        const Tile& from = tiles[i - 1];
        return tiles[i].x > from.x ? 90.0 : tiles[i].x < from.x ? -90.0 : 0.0;
    };
    const Tile& spot = tiles[spotIndex];
    const Tile& hardSpot = tiles[midIndex];
    layout["obstacles"] = json::array({{{"kind", kind}, {"position", Point(wx(spot), spot.height, wz(spot))}, {"rotationY", facing(spotIndex)},
                                        {"hardcore", false}, {"parameters", ObstacleParameters(kind)}},
                                       {{"kind", hardKind}, {"position", Point(wx(hardSpot), hardSpot.height, wz(hardSpot))}, {"rotationY", facing(midIndex)},
                                        {"hardcore", true}, {"parameters", ObstacleParameters(hardKind)}}});
    // The cannon lands the ball on the last stretch before the cup; the pots of the front nine
    // restore mana instead of health.
    for (auto& o : layout["obstacles"]) {
        if (o["kind"] == "PotBoost" && hole < HOLES / 2) o["parameters"]["boostType"] = "MANA_HEAL";
        if (o["kind"] == "CannonObstacle") {
            const Tile& before = tiles[tiles.size() >= 2 ? tiles.size() - 2 : 0];
            const json& at = o["position"];
            // Landing points are stored relative to the cannon's position, along the world's axes
            // and not turned with its rotationY. A cannon on the second tile of "NN" gets a start
            // of 0, 0, 0 and an end of 0, 0, 4.
            auto offset = [&](float x, float y, float z) { return Point(x - at[0].get<float>(), y - at[1].get<float>(), z - at[2].get<float>()); };
            o["parameters"]["landingStart"] = offset(wx(before), before.height, wz(before));
            o["parameters"]["landingEnd"] = offset(wx(cup), cup.height, wz(cup));
        }
    }
    return layout;
}

// The index is the enemy type, and the animation, shadow and EnemyKinds tables follow the same
// order. The names become part of the enemy ids, so renaming one changes every reference to it.
constexpr const char* ENEMY_TYPE_NAMES[7] = {"Tank", "Grunt", "Flyer", "Archer", "Champion", "Warden", "Lord"};
/// The animation set of each kind, by the name the battle registers it under (after "enemy_").
constexpr const char* ENEMY_ANIMATION_SETS[7] = {"tank", "grunt", "flyer", "archer", "champion", "warden", "lord"};
// A flyer hovers well above the ground, so the shadow under it is smaller than a walker's.
constexpr double ENEMY_SHADOW_SIZES[7] = {0.1, 0.1, 0.065, 0.1, 0.1, 0.1, 0.1};

// Gives ids such as "rolling_greens_front_Tank". Enemies, course lists, boss fights and boss
// abilities all call it, which keeps their references matching; the type must be 0 to 6.
inline std::string EnemyId(const CourseInfo& c, int nine, int type) {
    return std::string(c.id) + (nine == 0 ? "_front_" : "_back_") + ENEMY_TYPE_NAMES[type];
}

// Per kind: the shares of the course's stat total (health, damage, mana), mana regained per turn
// on the first course, the stat template, the weapon and an own hidden stat.
struct EnemyKind {
    float health, damage, mana;
    int regen;
    int statTemplate;
    const char* weapon;
    int hiddenStat;
    float hiddenValue;
};

// One row per enemy type, shared by all courses and both nines; what sets the courses apart is
// worked out in Enemies.
inline const std::array<EnemyKind, 7>& EnemyKinds() {
    static const std::array<EnemyKind, 7> kinds = {{
        {5.0f, 0.5f, 1.0f, 2, 8, "enemy_club", 24, 0.05f},        // tank: physical resistance
        {3.5f, 0.7f, 1.0f, 2, 10, "enemy_claws", 8, 0.05f},       // grunt: critical chance
        {3.0f, 0.75f, 1.2f, 3, 9, "enemy_wings", 1, 0.05f},       // flyer: evasion
        {2.8f, 0.8f, 1.5f, 3, 7, "enemy_bow", 0, 0.05f},          // archer: accuracy
        {4.0f, 0.55f, 1.0f, 3, 3, "enemy_blade", 12, 0.05f},      // champion: double attack
        {6.0f, 0.6f, 1.2f, 4, 16, "enemy_staff", 20, 0.1f},       // warden: barrier
        {1.5f, 0.07f, 0.15f, 5, 1, "enemy_greatsword", 19, 0.05f}, // lord: reflection
    }};
    return kinds;
}

// The warden and the lord (types 5 and 6) share the nine's boss table, and the five others share
// its plain one: "candy_kingdom_back_boss" against "candy_kingdom_back".
inline std::string DropTableId(const CourseInfo& c, int nine, int type) {
    return std::string(c.id) + (nine == 0 ? "_front" : "_back") + (type >= 5 ? "_boss" : "");
}

// The lords of holes 9 and 18 fight in stages. The front nine's lord opens charging a quake, then
// calls its grunts at a hard threshold, then heals; the back nine's lord shields, turns into its
// champion at a hard threshold, then moves up into an empty slot.
inline std::string BossAbilityId(const CourseInfo& c, int nine, const char* kind) {
    // The kind must be one that BossAbilities makes, or a stage would name an ability with no
    // record.
    return std::string(c.id) + (nine == 0 ? "_front_" : "_back_") + kind;
}

// The pages are copied into the JSON during the call, so a caller may pass the c_str() of a
// temporary string.
inline json LoreText(std::initializer_list<const char*> pages) {
    json text = json::array();
    for (const char* p : pages) text.push_back(p);
    return {{"spriteOffset", json::array({-260.0, 40.0})}, {"sizeDelta", json::array({220.0, 220.0})}, {"TextContent", text}};
}

// Stages are listed in the order of the fight, with thresholds that fall to 0 at the last one:
// 0.6, 0.3, 0 on the front nine and 0.5, 0.25, 0 on the back. The closing text belongs to the last
// stage alone.
inline json BossStages(const CourseInfo& c, int nine) {
    // Spelled like the EntityName that Enemies builds for the lord, so the closing text names the
    // enemy the player fought.
    const std::string name = std::string(c.name) + (nine == 0 ? " Lord" : " Deep Lord");
    if (nine == 0)
        return json::array({
            {{"ThresholdToChangeStage", 0.6}, {"NormalStageAbilities", "enemy_greatsword"},
             {"EntryAbility", BossAbilityId(c, nine, "charge")}, {"BossStageAbilities", json::array({BossAbilityId(c, nine, "charge")})},
             {"EntryTransitionText", LoreText({"So you putted your way to me.", "The ninth green is mine. Turn back, or fall here."})}},
            {{"ThresholdToChangeStage", 0.3}, {"isHardThreshold", true}, {"NormalStageAbilities", "enemy_greatsword"},
             {"ClearEnemiesBeforeEntry", true}, {"EntryAbility", BossAbilityId(c, nine, "summon")}, {"BossStageAbilities", json::array({BossAbilityId(c, nine, "summon")})},
             {"StagePassives", json::array({"berserker"})}, {"StageHiddenStats", json::array({json::array({8, 0.05})})},
             {"EntryTransitionText", LoreText({"Enough! To me, my grunts!"})}},
            {{"ThresholdToChangeStage", 0.0}, {"NormalStageAbilities", "enemy_blade"}, {"ClearEnemiesBeforeEntry", true},
             {"EntryAbility", BossAbilityId(c, nine, "heal")}, {"BossStageAbilities", json::array({BossAbilityId(c, nine, "charge")})},
             {"StagePassives", json::array({"back_to_the_wall"})},
             {"ExitTransitionText", LoreText({(name + " falls to one knee.").c_str(), "The back nine will not be so kind."})}},
        });
    // From the second stage on the current enemy is the champion, type 4. It must be the same
    // enemy the replacement ability swaps in.
    return json::array({
        {{"ThresholdToChangeStage", 0.5}, {"NormalStageAbilities", "enemy_greatsword"},
         {"EntryAbility", BossAbilityId(c, nine, "barrier")}, {"BossStageAbilities", json::array({BossAbilityId(c, nine, "charge")})},
         {"EntryTransitionText", LoreText({"The eighteenth hole is the last you will play."})}},
        {{"ThresholdToChangeStage", 0.25}, {"isHardThreshold", true}, {"NormalStageAbilities", "enemy_blade"},
         {"EntryAbility", BossAbilityId(c, nine, "replacement")}, {"CurrentEnemyReference", EnemyId(c, nine, 4)},
         {"BossStageAbilities", json::array({BossAbilityId(c, nine, "charge")})}, {"StagePassives", json::array({"storm_regent"})},
         {"EntryTransitionText", LoreText({"You think you know my face?"})}},
        {{"ThresholdToChangeStage", 0.0}, {"NormalStageAbilities", "enemy_greatsword"}, {"CurrentEnemyReference", EnemyId(c, nine, 4)},
         {"EntryAbility", BossAbilityId(c, nine, "movement")}, {"BossStageAbilities", json::array({BossAbilityId(c, nine, "summon")})},
         {"StagePassives", json::array({"back_to_the_wall"})}, {"RemoveFriendlyDebuffsOnExit", true},
         {"ExitTransitionText", LoreText({(name + " is beaten.").c_str(), "The course is yours."})}},
    });
}

// Makes the same six records for each nine of each course, 36 in all, whichever of them its stages
// use. The abilityType number goes with the extra keys that follow it in the record.
inline json BossAbilities() {
    json list = json::array();
    for (const CourseInfo& c : CourseList())
        for (int nine = 0; nine < 2; ++nine) {
            // Equals the lowest enemy level HoleData gives the lord's own hole: hole index 8 adds
            // 4 and index 17 adds 8. Change one and the summoned grunts drift away from the hole's
            // level.
            const int low = c.baseLevel + (nine == 0 ? 4 : 8);
            // Four entries: the first marks the boss's own place, the outer two of the rest can
            // become a grunt or a tank, and the one between them has an empty list.
            json grunts = json::array({{{"isBoss", true}}});
            for (int slot = 0; slot < 3; ++slot)
                grunts.push_back({{"minLevel", low}, {"maxLevel", low + 1},
                                  {"EnemyLocationChanges", slot == 1 ? json::array() : json::array({EnemyId(c, nine, 1), EnemyId(c, nine, 0)})}});
            // The charge ends in "quake", which must exist in BattleAbilityList.
            list.push_back({{"id", BossAbilityId(c, nine, "charge")}, {"abilityType", 0}, {"NumberOfTurnsToCharge", 2}, {"isStoppable", true},
                            {"StopChargeHealthThreshold", 0.15}, {"AbilityToUseAfterCharge", {{"ability", "quake"}}}});
            list.push_back({{"id", BossAbilityId(c, nine, "summon")}, {"abilityType", 2}, {"abilityCooldown", 2}, {"GruntsToSpawn", grunts}});
            list.push_back({{"id", BossAbilityId(c, nine, "barrier")}, {"abilityType", 3}, {"BarrierPercent", 0.12}});
            list.push_back({{"id", BossAbilityId(c, nine, "heal")}, {"abilityType", 5}, {"percentHealthReturned", 0.45}});
            list.push_back({{"id", BossAbilityId(c, nine, "replacement")}, {"abilityType", 1}, {"EnemyToSwap", EnemyId(c, nine, 4)},
                            {"removeAilmentOnTransition", true}});
            list.push_back({{"id", BossAbilityId(c, nine, "movement")}, {"abilityType", 4}, {"NewPositionToMove", 2}});
        }
    return list;
}

inline json Enemies(const CourseInfo& c) {
    json list = json::array();
    // Counts the courses from 0 and scales the mana regained by 1 + 4 * course, so a tank's 2
    // becomes 10 on the second course and 18 on the third.
    const int course = c.location - 4;
    for (int nine = 0; nine < 2; ++nine)
        for (int type = 0; type < 7; ++type) {
            // Only the lord has rank 1 and stages. The warden draws from the boss drop table but
            // is otherwise an ordinary enemy here.
            const bool boss = type == 6;
            const EnemyKind& k = EnemyKinds()[static_cast<size_t>(type)];
            // Types lie 20 degrees apart and the back nine is turned by another 90. The sum is not
            // wrapped: the last course's back lord gets 300 + 120 + 90 = 510.
            const float hue = c.hue + 20.0f * static_cast<float>(type) + (nine == 1 ? 90.0f : 0.0f);
            // Rewards rise with type and course: the second course's warden gives 5 + 25 + 20 = 50
            // experience and 3 + 20 + 15 = 38 gold.
            list.push_back({{"id", EnemyId(c, nine, type)},
                            {"EntityName", std::string(c.name) + (nine == 0 ? " " : " Deep ") + ENEMY_TYPE_NAMES[type]},
                            {"EntityStats", json::array({k.health, k.damage, k.mana, k.regen * (1 + 4 * course)})},
                            {"hiddenStats", json::array({json::array({k.hiddenStat, k.hiddenValue})})},
                            // Hue shift in degrees; saturation and brightness are factors (1 keeps the picture's own).
                            {"HSV", {{"normHSV", json::array({hue, 1.0, 1.0})},
                                     {"bossHSV", json::array({hue, 1.2, 1.1})},
                                     {"HCbossHSV", json::array({hue + 180.0f, 1.3, 0.9})}}},
                            {"rank", boss ? 1 : 0},
                            {"enemyType", type},
                            {"EntityDescription", "A placeholder enemy of " + std::string(c.name) + "."},
                            {"EntitySprite", EnemyId(c, nine, type)},
                            {"EntityAnimation", std::string("enemy_") + ENEMY_ANIMATION_SETS[type]},
                            {"ShadowSize", ENEMY_SHADOW_SIZES[type]},
                            {"Weapon", k.weapon},
                            {"enemyCoureLocation", c.location},
                            {"enemyStatTemplate", k.statTemplate},
                            {"DropTable", DropTableId(c, nine, type)},
                            {"BaseXP", 5 + 5 * type + 20 * (c.location - 4)},
                            {"BaseGold", 3 + 4 * type + 15 * (c.location - 4)}});
            if (boss) list.back()["BossesStages"] = BossStages(c, nine);
        }
    return list;
}

// Battle abilities: name, type (0 damage, 1 healing), target pattern, bounds, accuracy, mana,
// elemental, random count, strikes, and an optional ailment or buff/debuff.
struct AbilityInfo {
    const char* id;
    const char* name;
    int type;
    int who;
    float low, high, accuracy;
    int mana;
    bool elemental;
    int randomCount;
    int strikes;
    // Otherwise an index into AILMENT_NAMES, 0 to 4.
    int ailment;       // -1 none
    int buffStat;      // -1 none
    float buffValue;
};

inline const std::vector<AbilityInfo>& BattleAbilityList() {
    // The ids are what EnemyWeapons and the boss charge refer to, and they also form the sprite
    // names. A renamed ability has to be renamed there as well.
    static const std::vector<AbilityInfo> list = {
        // The party's weapons; bare hands when none is worn.
        {"punch", "Punch", 0, 0, 0.6f, 0.8f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"slash", "Slash", 0, 0, 0.9f, 1.1f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"sweep", "Sweep", 0, 6, 0.7f, 0.9f, 0.85f, 8, false, 1, 1, -1, -1, 0},
        {"fire_bolt", "Fire Bolt", 0, 0, 0.8f, 1.0f, 0.9f, 0, true, 1, 1, 1, -1, 0},
        {"mend", "Mend", 1, 0, 0.8f, 1.0f, 1.0f, 10, false, 1, 1, -1, -1, 0},
        {"arrow", "Arrow", 0, 0, 0.9f, 1.1f, 0.95f, 0, false, 1, 1, -1, -1, 0},
        {"volley", "Volley", 0, 11, 0.5f, 0.7f, 0.85f, 10, false, 3, 1, -1, -1, 0},
        {"thrust", "Thrust", 0, 2, 1.0f, 1.2f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"impale", "Impale", 0, 6, 0.8f, 1.0f, 0.85f, 8, false, 1, 1, 2, -1, 0},
        {"smash", "Smash", 0, 0, 1.0f, 1.2f, 0.85f, 0, false, 1, 1, -1, -1, 0},
        {"tremor", "Tremor", 0, 1, 0.5f, 0.7f, 0.8f, 12, false, 1, 1, -1, -1, 0},
        // The enemies' weapons.
        {"bash", "Bash", 0, 2, 0.9f, 1.1f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"slam", "Slam", 0, 6, 0.7f, 0.9f, 0.85f, 6, false, 1, 1, -1, -1, 0},
        {"scratch", "Scratch", 0, 0, 0.9f, 1.1f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"rend", "Rend", 0, 0, 0.8f, 1.0f, 0.85f, 5, false, 1, 1, 2, -1, 0},
        {"peck", "Peck", 0, 11, 0.9f, 1.1f, 0.9f, 0, false, 1, 2, -1, -1, 0},
        {"gust", "Gust", 0, 1, 0.5f, 0.6f, 0.85f, 8, true, 1, 1, -1, -1, 0},
        {"shot", "Shot", 0, 0, 0.9f, 1.1f, 0.95f, 0, false, 1, 1, -1, -1, 0},
        {"rain_of_arrows", "Rain of Arrows", 0, 11, 0.6f, 0.8f, 0.85f, 8, false, 2, 1, -1, -1, 0},
        {"cleave", "Cleave", 0, 6, 0.8f, 1.0f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"guard", "Guard", 1, 12, 0.0f, 0.0f, 1.0f, 6, false, 1, 1, -1, 24, 0.2f},
        {"bolt", "Bolt", 0, 0, 0.9f, 1.1f, 0.9f, 0, true, 1, 1, -1, -1, 0},
        {"renew", "Renew", 1, 1, 0.5f, 0.7f, 1.0f, 10, false, 1, 1, -1, -1, 0},
        {"weaken", "Weaken", 0, 0, 0.0f, 0.0f, 0.9f, 8, false, 1, 1, -1, 0, 0.1f},
        {"smite", "Smite", 0, 0, 1.0f, 1.2f, 0.9f, 0, false, 1, 1, -1, -1, 0},
        {"quake", "Quake", 0, 1, 0.6f, 0.8f, 0.85f, 15, false, 1, 1, -1, -1, 0},
        {"roar", "Roar", 1, 12, 0.0f, 0.0f, 1.0f, 10, false, 1, 1, -1, 8, 0.2f},
    };
    return list;
}

// Indexed by AbilityInfo's ailment: fire_bolt has 1 for Burn, impale and rend have 2 for Bleed.
// The order is part of the data.
constexpr const char* AILMENT_NAMES[5] = {"Poison", "Burn", "Bleed", "Frostbite", "Shock"};

inline json BattleAbilities() {
    json list = json::array();
    for (const AbilityInfo& a : BattleAbilityList()) {
        json j = {{"id", a.id},
                  {"AbilityName", a.name},
                  {"AbilitySprite", std::string("ability_") + a.id},
                  {"mTypeOfAbility", a.type},
                  {"mWhoIsEffected", a.who},
                  {"AbilityLowerBound", a.low},
                  {"AbilityUpperBound", a.high},
                  {"abilityAccuracy", a.accuracy},
                  {"ManaCost", a.mana},
                  {"isElemental", a.elemental},
                  {"randomEntitiesAffectedCount", a.randomCount},
                  {"multiAttacks", a.strikes}};
        // Compared with 0 rather than tested for truth, since index 0 is a real ailment. Without
        // one the key is left out; with one, its strength, length and accuracy are the same for
        // each ability.
        if (a.ailment >= 0)
            j["AbilityAilment"] = {{"AilmentType", a.ailment}, {"DamagePercent", 0.3}, {"TurnDuration", 2}, {"AilmentAccuracy", 0.5},
                                   {"AilmentName", AILMENT_NAMES[a.ailment]}};
        // Stat 0 is valid too, and weaken uses it. Each buff or debuff lasts 3 turns.
        if (a.buffStat >= 0)
            j["BuffDebuffList"] = json::array({{{"TurnDuration", 3}, {"BuffOrDebuff", {{"Stat", a.buffStat}, {"HiddenStatValue", a.buffValue}}}}});
        list.push_back(j);
    }
    return list;
}

inline json EnemyWeapons() {
    struct W {
        const char* id;
        int element, itemType;
        std::vector<std::pair<const char*, int>> abilities;
    };
    // Each weapon id is named by a row of EnemyKinds, and the boss stages also use the blade and
    // the greatsword. The abilities must be ids from BattleAbilityList. A weight may be 0 or
    // negative and is written as it stands.
    const std::vector<W> weapons = {
        {"enemy_club", 0, 11, {{"bash", 0}, {"slam", 0}}},
        {"enemy_claws", 0, 7, {{"scratch", 0}, {"rend", 0}}},
        {"enemy_wings", 5, 10, {{"peck", 0}, {"gust", 0}}},
        {"enemy_bow", 0, 9, {{"shot", 0}, {"rain_of_arrows", 0}}},
        {"enemy_blade", 0, 7, {{"cleave", 0}, {"guard", -50}}},
        {"enemy_staff", 1, 8, {{"bolt", 0}, {"renew", 0}, {"weaken", -50}}},
        {"enemy_greatsword", 4, 7, {{"smite", 0}, {"quake", 50}, {"roar", 0}}},
    };
    json list = json::array();
    for (const W& w : weapons) {
        json abilities = json::array();
        for (const auto& [id, weight] : w.abilities) abilities.push_back({{"ability", id}, {"weight", weight}});
        list.push_back({{"id", w.id},
                        {"WeaponElementalType", w.element},
                        {"itemType", w.itemType},
                        {"ProjectileSprite", std::string("projectile_") + w.id},
                        {"abilities", abilities}});
    }
    return list;
}

// The numbers of one hole at one difficulty. The tile count includes tee and cup, and the hole is
// counted from 0.
inline json HoleData(const CourseInfo& c, int hole, int tiles, bool hardcore) {
    const int nine = hole < 9 ? 0 : 1;
    // Whole-number division adds a stroke for every three tiles: 3 tiles give 3 and 7 tiles give
    // 4. The hardcore stroke comes after the clamp, so it is never swallowed by the upper limit.
    const int par = std::clamp(2 + tiles / 3, 2, 5) + (hardcore ? 1 : 0);
    // Enemies gain a level every second hole: the second course's last hole starts at 12 + 8 = 20,
    // or 25 in hardcore.
    const int low = c.baseLevel + hole / 2 + (hardcore ? 5 : 0);
    json boss = json::array();
    // The last hole of each nine pairs the lord with a warden two levels below it. On the other
    // holes one enemy waits: a warden on every third, a champion elsewhere.
    if (hole % 9 == 8) {
        boss.push_back({{"EnemyRef", EnemyId(c, nine, 6)}, {"EnemyLevel", low + 3}});
        boss.push_back({{"EnemyRef", EnemyId(c, nine, 5)}, {"EnemyLevel", low + 1}});
    } else {
        boss.push_back({{"EnemyRef", EnemyId(c, nine, hole % 3 == 2 ? 5 : 4)}, {"EnemyLevel", low + 2}});
    }
    // The upper count grows from 2 to 4, one more every six holes, and is capped at 4 to match the
    // four battle positions in Course. It stays above the lower count at both difficulties.
    return {{"holePar", par},
            {"devPar", par - 1},
            {"lowerboundEnemySpawn", 1 + (hardcore ? 1 : 0)},
            {"upperboundEnemySpawn", std::min(4, 2 + hole / 6 + (hardcore ? 1 : 0))},
            {"lowerboundEnemyLevel", low},
            {"upperboundEnemyLevel", low + 2},
            {"BossFight", boss}};
}

inline json Course(const CourseInfo& c, int courseIndex) {
    json details = json::array();
    // Pass 0 is the normal course, pass 1 the hardcore one. Both use the same shapes, so only the
    // numbers and elements differ.
    for (int hc = 0; hc < 2; ++hc) {
        json holes = json::array();
        int total = 0;
        for (int h = 0; h < HOLES; ++h) {
            json hd = HoleData(c, h, static_cast<int>(LayTiles(HoleShapes()[static_cast<size_t>(h)]).size()), hc == 1);
            total += hd["holePar"].get<int>();
            holes.push_back(hd);
        }
        // Six flags, the first always set. Each course adds one of 1 to 3 and hardcore one of 4 or
        // 5, so the two never fall on the same flag: the third course has 0 and 3, then 0, 3 and
        // 4.
        json elements = json::array({true, false, false, false, false, false});
        elements[static_cast<size_t>(1 + courseIndex)] = true;
        if (hc == 1) elements[static_cast<size_t>(4 + courseIndex % 2)] = true;
        details.push_back({{"totalPar", total}, {"CourseElementalTypes", elements}, {"CourseHoles", holes}});
    }
    // Four battle positions; weights sorted smallest first with their sums, as the weight tool leaves them.
    json placements = json::array();
    // Each row adds up to 100 and is filled up with zeros. The loop below stops at the first zero,
    // so a zero in the middle would cut off the entries after it.
    const int weights[4][5] = {{10, 30, 60, 0, 0}, {15, 25, 25, 35, 0}, {5, 20, 35, 40, 0}, {10, 10, 20, 25, 35}};
    // Pairs with the weights column by column. Short rows are padded with 0, which is also the
    // tank's number, so the weights decide where a row ends. Wardens and lords never appear here.
    const int types[4][5] = {{4, 0, 1}, {3, 2, 0, 1}, {4, 2, 3, 1}, {4, 3, 0, 2, 1}};
    for (int p = 0; p < 4; ++p) {
        json entries = json::array();
        int total = 0;
        for (int e = 0; e < 5 && weights[p][e] > 0; ++e) {
            entries.push_back({{"enemySpawnWeight", weights[p][e]}, {"enemyType", types[p][e]}});
            total += weights[p][e];
        }
        placements.push_back({{"EnemyData", entries}, {"totalWeight", total}});
    }
    // Seven ids each, in enemy type order, so the position in the list is the type.
    json front = json::array(), back = json::array();
    for (int t = 0; t < 7; ++t) {
        front.push_back(EnemyId(c, 0, t));
        back.push_back(EnemyId(c, 1, t));
    }
    // The last entry uses Point for hue, saturation and brightness, not for a place. The hardcore
    // hue is the opposite one, kept within 0 to 360: 300 becomes 120 and 40 becomes 220.
    return {{"id", c.id},
            {"CourseName", c.name},
            {"CourseDescription", c.description},
            {"BattleForegrounds", json::array({{{"spt", std::string("battle_fg_") + c.id}, {"shouldEnvelope", true}}})},
            {"BattleBackground", std::string("battle_bg_") + c.id},
            {"CourseSprite", std::string("course_") + c.id},
            {"sceneParticleSystem", std::string("ambient_") + c.id},
            {"battleSoundEffect", courseIndex},
            {"CourseEnemySpawnPlacements", placements},
            {"Front9Entities", front},
            {"Back9Entities", back},
            {"CourseDifficultyInfo", details},
            {"courseTracks", json::array({"music_course_1", "music_course_2", "music_course_hc_1", "music_course_hc_2"})},
            {"courseHSVGenericShift", {{"normalGroup", Point(c.hue, 1.0f, 1.5f)}, {"hcGroup", Point(c.hue >= 180.0f ? c.hue - 180.0f : c.hue + 180.0f, 1.0f, 1.5f)}}}};
}

// Each row is token cost, effectiveness and shot cooldown. They share one float array, so the cost
// is cast back to a whole number for the file.
inline json Levels(std::initializer_list<std::array<float, 3>> rows) {
    json out = json::array();
    for (const auto& r : rows) out.push_back({{"tokenCost", static_cast<int>(r[0])}, {"effectiveness", r[1]}, {"shotCooldown", r[2]}});
    return out;
}

// One thing that can be levelled up. The name also makes the description and the sprite key, so
// "Power" looks for "axis_Power".
inline json Axis(const std::string& name, bool percent, json levels) {
    return {{"alterationLevelName", name}, {"alterationLevelDesc", name + " per level"}, {"alterationLevelSprite", "axis_" + name},
            {"isPercent", percent}, {"alterationLevels", levels}};
}

// The position in the list is written as abilityType, and the upgrades in AlterationCatalogue
// follow the same order. Inserting an entry in the middle renumbers those after it.
inline json Abilities() {
    struct A { const char* id; const char* name; const char* desc; bool immediate; bool shots; int cooldown; int disable; };
    const A list[8] = {
        {"jump_putt", "Jump Putt", "The ball hops over what stands in its way.", false, true, 2, 0},
        {"smash_putt", "Smash Putt", "A heavy shot that breaks obstacles.", false, true, 3, 1},
        {"ghost_putt", "Ghost Putt", "The ball passes through the obstacles.", false, true, 3, 1},
        {"float_putt", "Float Putt", "The ball glides over gaps.", false, true, 2, 1},
        {"time_crunch", "Time Crunch", "Freezes every obstacle on the hole.", false, false, 2, 2},
        {"billiards", "Billiards", "Bounces off walls with extra spring.", false, true, 2, 1},
        {"cleanse_putt", "Cleanse Putt", "Washes ailments away in the next battle.", true, false, 3, 0},
        {"tee_off", "Tee Off", "Lift the ball onto a tee for a long drive.", false, true, 4, 0}};
    json out = json::array();
    for (int i = 0; i < 8; ++i)
        out.push_back({{"id", list[i].id}, {"abilityType", i}, {"abilityName", list[i].name}, {"description", list[i].desc},
                       {"giveImmediate", list[i].immediate}, {"useShots", list[i].shots}, {"unlockIndex", list[i].cooldown},
                       {"AbilitySprite", std::string("ability_") + list[i].id}, {"disableEvent", list[i].disable}});
    return out;
}

// An effectiveness row is the whole effect at its level (a run takes the row of the level as it
// stands), so rows rise; token costs and cooldowns above row 0 are extras on top of row 0.
inline json AlterationCatalogue() {
    // Ordered by hidden stat number, the numbering EnemyKinds uses: 0 is Accuracy, 8 Critical
    // Chance and 24 Physical Resistance. A name moved here would describe another stat.
    static const char* stats[34] = {"Accuracy", "Evasion", "Heal Power", "Ailment Evasion", "Efficient", "Money Bags", "Lucky",
                                    "Drop Increase", "Critical Chance", "Critical Bonus", "Self Life Steal", "Team Life Steal",
                                    "Double Attack", "Pierce", "Fire Bonus", "Electric Bonus", "Water Bonus", "Earth Bonus",
                                    "Wind Bonus", "Reflect", "Barrier", "Redirect", "AP Boost", "Aegis", "Physical Resistance",
                                    "Fire Resistance", "Electric Resistance", "Water Resistance", "Earth Resistance",
                                    "Wind Resistance", "Enrage", "Lifeline", "Health Energy", "Adrenaline"};
    // Common form of buffs, debuffs and ailments, with one axis for strength and one for length.
    // In the duration rows the effectiveness column holds the length: 2, 3, then 4. Strength row 1
    // gives 15% for 2 + 1 = 3 tokens.
    auto timed = [](const std::string& name, const std::string& verb) {
        return json{{"alterationName", name}, {"alterationDescription", verb + " " + name + " for the next battle."},
                    {"alterationSprite", "alteration_" + name}, {"globalMaxAllowedCount", 3},
                    {"effectiveness", Axis("Effectiveness", true, Levels({{2, 0.1f, 1.0f}, {1, 0.15f, 0.5f}, {2, 0.2f, 0.75f}, {3, 0.25f, 1.0f}}))},
                    {"durations", Axis("Duration", false, Levels({{0, 2.0f, 0.0f}, {1, 3.0f, 0.25f}, {2, 4.0f, 0.5f}}))}};
    };
    json buffs = json::array(), debuffs = json::array();
    for (const char* s : stats) {
        buffs.push_back(timed(s, "Raises"));
        debuffs.push_back(timed(s, "Lowers the enemies'"));
    }
    // Heals act once, when the battle starts, so they have no duration axis.
    json heals = json::array();
    for (const char* name : {"Heal", "Mana Heal"})
        heals.push_back({{"alterationName", name}, {"alterationDescription", std::string(name) + " the party when the battle starts."},
                         {"alterationSprite", std::string("alteration_") + name}, {"globalMaxAllowedCount", 2},
                         {"effectiveness", Axis("Amount", true, Levels({{2, 0.15f, 1.0f}, {1, 0.25f, 0.5f}, {2, 0.35f, 1.0f}}))}});
    json ailments = json::array();
    for (const char* name : {"Poison", "Burn", "Bleed", "Frostbite", "Shock"}) {
        json a = timed(name, "Inflicts");
        // Replaces the text made by timed, which would not say who is hit.
        a["alterationDescription"] = std::string("Inflicts ") + name + " on the enemies.";
        ailments.push_back(a);
    }
    json misc = json::array();
    // The index picks the special cases below: 0 to 3 are percentages, 4 may be held once instead
    // of three times, and 5 has its own levels. Reordering the names means changing those tests.
    const char* miscNames[7] = {"XP", "Gold", "Item Find", "Item Rarity", "Par Down", "Cooldown Down", "Gravity Well"};
    for (int i = 0; i < 7; ++i) {
        const bool cooldownDown = i == 5;
        // Cooldown Down works through the third column: its values are negative and so shorten the
        // wait, while effectiveness stays at 1.
        json levels = cooldownDown ? Levels({{2, 1.0f, -0.5f}, {2, 1.0f, -0.5f}, {3, 1.0f, -1.0f}})
                                   : Levels({{1, 0.1f, 0.5f}, {1, 0.15f, 0.25f}, {2, 0.2f, 0.5f}});
        misc.push_back({{"alterationName", miscNames[i]}, {"alterationDescription", std::string(miscNames[i]) + " bonus for the run."},
                        {"alterationSprite", std::string("misc_") + miscNames[i]}, {"globalMaxAllowedCount", i == 4 ? 1 : 3},
                        {"effectiveness", Axis(miscNames[i], i < 4, levels)}});
    }
    // One entry per ball ability, matched by position alone, so the count of 8 must follow the
    // list in Abilities. Each offers the same three upgrades, shown as percentages for even
    // positions.
    json upgrades = json::array();
    for (int a = 0; a < 8; ++a) {
        json options = json::array();
        for (const char* name : {"Power", "Reach", "Echo"})
            options.push_back(Axis(name, a % 2 == 0, Levels({{1, 1.0f, 0.5f}, {2, 1.25f, 0.75f}, {3, 1.5f, 1.0f}})));
        upgrades.push_back({{"iterationUpgrades", options}});
    }
    // Read back from Abilities rather than listed again, so ids and order can't drift apart.
    json abilityIds = json::array();
    for (const auto& a : Abilities()) abilityIds.push_back(a["id"]);
    return json::array({{{"id", "ball_alterations"}, {"BallAbilities", abilityIds}, {"BuffAlterations", {{"BuffOrDebuffAlterations", buffs}}},
                         {"DebuffAlterations", {{"BuffOrDebuffAlterations", debuffs}}}, {"healManaAlterations", heals},
                         {"ailmentAlterations", ailments}, {"miscAlterations", misc}, {"upgradeAlterations", upgrades}}});
}

/// Every generated content file by its path under the content folder.
inline std::map<std::string, json> GenerateContent() {
    // The map sorts the paths, and the JSON objects sort their keys, so the order in which things
    // are added here does not change the result. There are 15 files: three per course and six
    // shared.
    std::map<std::string, json> files;
    json models = json::array();
    for (size_t c = 0; c < CourseList().size(); ++c) {
        const CourseInfo& info = CourseList()[c];
        json holes = json::array(), holeIds = json::array();
        for (int h = 0; h < HOLES; ++h) {
            holes.push_back(HoleLayout(info, static_cast<int>(c), h));
            // Taken from the finished layouts, so a model lists exactly the holes written for its
            // course, in playing order.
            holeIds.push_back(holes.back()["id"]);
        }
        files[std::string("holes/") + info.id + ".json"] = holes;
        files[std::string("enemies/") + info.id + ".json"] = Enemies(info);
        files[std::string("courses/courses/") + info.id + ".json"] = Course(info, static_cast<int>(c));
        models.push_back({{"id", std::string(info.id) + "_model"}, {"courseLocation", info.location}, {"course", info.id}, {"holes", holeIds}});
    }
    files["courses/models.json"] = models;
    files["abilities/ball_abilities.json"] = Abilities();
    files["abilities/alterations.json"] = AlterationCatalogue();
    files["battle/abilities.json"] = BattleAbilities();
    files["battle/enemy_weapons.json"] = EnemyWeapons();
    files["battle/boss_abilities.json"] = BossAbilities();
    return files;
}

/// The text a file is written with.
inline std::string FileText(const json& doc) { return doc.dump(2) + "\n"; }

}  // namespace coursegen
