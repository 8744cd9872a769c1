/*
 * Turns a vertex-animation object's id into the short label its card shows. objectCardLabel first
 * looks the id up in a fixed table of hand-written names, and only for an id missing from it does
 * it read the id itself. idWords splits the id into lower-case words at separators and at changes
 * of case or between letters and figures, and readId then drops filler words, trims numbers and
 * capitalises the first letter. The table is built once and only read afterwards, so the same id
 * always yields the same label.
 */
#include "tools/sampledata/ObjectCardLabels.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace sampledata {
namespace {

// The objects whose ids do not read as words, by id: what their scenes show there.
const std::map<std::string, std::string>& namedObjects()
{
    // Built on the first call and only read afterwards. Keys match exactly and by case, so an id
    // differing from a key only in case falls through to readId; several keys share one label,
    // such as "Comic 1" for both "COMIX01_VAO" and "VAO_COMIX_1".
    static const std::map<std::string, std::string> names = {
        // The abbey and its monk.
        {"ABBEYRIGHTDOOR_VAO", "Right door"},
        {"ABBYMONKIDLEBOLN_VAO", "Monk wounded"},
        {"ABBYMONKIDLECUREDNOTUSEELIXIR_VAO", "Monk bandaged"},
        {"ABBYMONKIDLECURED_VAO", "Monk cured"},
        {"ABBYMONKIDLECUREDEMPTYHAND_VAO", "Monk empty hand"},
        {"CONVOYDRIVINGAROUND_VAO", "Convoy"},
        {"ABBYMONKCUBLOOD_VAO", "Monk bleeding"},
        {"ABBYMONKCUBOATLE_VAO", "Elixir bottle"},
        {"ABBYMONKCUHANDNOTE_VAO", "Monk hand note"},
        {"ABBYMONKCUHANDPAPER_VAO", "Monk hand paper"},
        {"ABBYMONKCUHAND_VAO", "Monk hand"},
        {"ABBYMONKCUTALK_VAO", "Monk talks"},
        {"AbbeyRoofGastonSpeakIDLE_VAO", "Gaston speaks"},
        {"IGNITEINCENSE_VAO", "Incense lit"},
        // The ship's deck, the embankment, the memorial and Newton's tomb.
        {"BANAN_VAO", "Bananas"},
        {"KOLOKOL_VAO", "Bell clapper"},
        {"ParrotNebIdle_VAO", "Parrot beak"},
        {"UNSCREWTHENUT_VAO", "Nut unscrewed"},
        {"SCALPELCUTSTHEROPES_VAO", "Scalpel cuts ropes"},
        {"BELLKNOCKS_VAO", "Bell knocks"},
        {"BarrelinWater_VAO", "Barrel in water"},
        {"EmbankmentDirtIdle_VAO", "Dirt on water"},
        {"EmbankmentMedalIdle_VAO", "Medal"},
        {"EmbankmentStatueIdle_VAO", "Statue"},
        {"HandWithItemIdle_VAO", "Hand with symbol"},
        {"RightEmptyHandIdle_VAO", "Empty hand"},
        {"HittheCane_VAO", "Cane hits"},
        {"TakeoffMedal_VAO", "Medal taken off"},
        {"NeptuneDurtyStatueIdle_VAO", "Dirty Neptune"},
        {"PartRemoveStatue_VAO", "Statue part lifted"},
        {"RemoveStatue_VAO", "Statue lifted"},
        {"WaterBackgroundIdle_VAO", "Water"},
        {"HochuDomoy", "Acid poured"},
        {"PLATESARELEAVINGOUT01_VAO", "Plates leaving 1"},
        {"PLATESARELEAVINGOUT02_VAO", "Plates leaving 2"},
        {"RAVENFALLS_VAO", "Raven falls"},
        {"PLATELEAVES_VAO", "Plate leaves"},
        {"SHEARSCUTGRID_VAO", "Shears cut net"},
        {"HANDGOES_VAO", "Newton's hand"},
        {"HidenOpen", "Hiding place opens"},
        {"LidOfTheSarcophagus", "Sarcophagus lid"},
        {"PartofHelmet", "Helmet piece"},
        {"SieveonCandle", "Sieve on candle"},
        // The pier and its boat game.
        {"LodkaUplivaet", "Boat sails off"},
        {"VAO_LEFT_PART", "Cover left"},
        {"VAO_RIGHT_PART", "Cover right"},
        {"VAO_TOP_PART", "Cover top"},
        {"ThrowBadge", "Token thrown"},
        {"PistolShotOfTheMechanism", "Pistol shot"},
        {"WeGetABell", "Bell lifted"},
        {"CrowBarOpenTheLid", "Crowbar opens lid"},
        // The first chapter.
        {"OPEN_DOOR_VAO", "Drawer opens"},
        {"LEAFS_VAO", "Leaves"},
        {"BOWLCLAY_VAO", "Clay"},
        {"CarrosionLock", "Acid on lock"},
        {"LockDown", "Lock falls"},
        {"CAPTAIN_LETER1_VAO", "Captain brings letter"},
        {"CAPTAIN_LETER_VAO", "Captain letter"},
        {"SMOLA_VAO", "Resin"},
        {"SEALINGWAX01_VAO", "Sealing wax 1"},
        {"SEALINGWAX02_VAO", "Sealing wax 2"},
        {"SEALINGWAX03_VAO", "Sealing wax 3"},
        {"IMPRESS_VAO", "Seal stamp"},
        {"Baraban_VAO", "Drum"},
        {"KLOUNAYDL_VAO", "Clown"},
        {"KLOUNVISKAKIVAET_VAO", "Clown pops out"},
        {"KRILYA_BABOCKI_VAO", "Butterfly"},
        {"KYSACHKI_KAMEN_VAO", "Nippers gem"},
        {"SOBAKA_VAO", "Dog"},
        {"VEER_VAO", "Fan"},
        {"GLASSBLOWEER1_VAO", "Glass poured"},
        {"GLASSBLOWEER_VAO", "Figurines out"},
        {"CraftQuarterSkinKnife_VAO", "Knife cuts skin"},
        {"BYMAGANADOSKE_VAO", "Paper on board"},
        {"DOCTOR_CLICK_VAO", "Doctor turns"},
        {"FairSquareMusketeerTalk_VAO", "Musketeer talks"},
        {"MUSKETEER_CLICK_VAO", "Musketeer turns"},
        {"JACOMOIDLE_VAO", "Jacomo"},
        {"JACOMOSPEAKIDLE_VAO", "Jacomo speaks"},
        {"JACOMOTALK1_VAO", "Jacomo talk 1"},
        {"JACOMOTALK2_VAO", "Jacomo talk 2"},
        {"KRISHKA_VAO", "Lid"},
        {"CHAIKA1_VAO", "Seagull 1"},
        {"CHAIKA2_VAO", "Seagull 2"},
        {"CHAIKA3_VAO", "Seagull 3"},
        {"KORABL_KACHAETSA_VAO", "Ship rocking"},
        {"KRUK_KACHAETSA_VAO", "Hook rocking"},
        {"KRUK_VAO", "Hook"},
        {"CANE_TAKE_LADDER_VAO", "Cane lowers ladder"},
        {"WINDOWPAPER_VAO", "Note at window"},
        {"NOGVETKI_VAO", "Vine cut"},
        {"WTORARIGHT_VAO", "Right curtain"},
        {"BYLAVKA_VAO", "Pin"},
        {"LAMP_KN_VAO", "Lamp drops"},
        {"LUSTRA_TEN_VAO", "Lamp shadow"},
        // The second chapter.
        {"EvilStand_VAO", "Stand turns"},
        {"ScissorsRope_VAO", "Scissors cut rope"},
        {"SawStick_VAO", "Saw cuts stick"},
        {"GreenWaterDrainOff_VAO", "Water drains"},
        {"CEREMONYHALLDOOR_VAO", "Stone door"},
        {"GOODVINE_VAO", "Grapes pressed"},
        {"OUTANAIL_VAO", "Nail pulled"},
        {"BodyIdle", "Jaque Frois"},
        {"FinalIdle1", "Final pose 1"},
        {"FinalIdle2", "Final pose 2"},
        {"JaqueFroiSpeakAboutLock", "Jaque speaks"},
        {"TalkIdle", "Talking head"},
        {"TalkLock", "Talks of lock"},
        {"COMIX01_VAO", "Comic 1"},
        {"COMIX02_VAO", "Comic 2"},
        {"COMIX03_VAO", "Comic 3"},
        {"COMIX04_VAO", "Comic 4"},
        {"WickGun", "Cannon wick"},
        {"WallSpatula", "Spatula"},
        {"DropOil_VAO", "Oil drops"},
        {"FireFuse_VAO", "Fuse lit"},
        {"RingGlass", "Ring cuts glass"},
        {"VAO_COMIX_1", "Comic 1"},
        {"VAO_COMIX_2", "Comic 2"},
        {"VAO_COMIX_3", "Comic 3"},
        {"VAO_COMIX_4", "Comic 4"},
        // The third chapter.
        {"VAO_GO_AWAY_BEES", "Bees fly off"},
        {"VAO_FIRE_IN_DA_HOLE", "Burning fuse"},
        {"CAVEOPENS_VAO", "Cave opens"},
        {"EYEPATCH_VAO", "Idol's eye"},
        {"GOLDEPANEL_VAO", "Golden panel"},
        {"GREEY_IDOL_VAO", "Grey idol"},
        {"GASTONIDLE_VAO", "Gaston"},
        {"HAMMACK_VAO", "Hammock"},
        {"LEFTGIRLBREATHE_VAO", "Left girl"},
        {"OTDELNIYROTFORGASTONIDLE_VAO", "Gaston's mouth"},
        {"RIGTHGIRLBREATHE_VAO", "Right girl"},
        {"HAMMOCKFALLDOWN_VAO", "Hammock falls"},
        {"SWINGHAMMOCK_VAO", "Hammock swings"},
        {"GIRLHOUSECARROSION_VAO", "Acid on lock"},
        {"MolotokLomatZabor_VAO", "Hammer breaks fence"},
        {"GetARing", "Glue on ring"},
        {"RaftWithTheWheelIdle_VAO", "Raft with pole"},
        {"TimderIdler_VAO", "Timber"},
        {"ShotRope", "Rope shot"},
        {"RubimBambook_VAO", "Bamboo cut"},
        {"AntunaettaGovorit", "Antoinette speaks"},
        {"AntunaettaSidit", "Antoinette sits"},
        {"Govorit", "Antoinette talks"},
        {"PrijatayaRukaWithPistol", "Hidden pistol"},
        {"Razgovor", "Valerie talks"},
        {"RukaBezPistola", "Hand without pistol"},
        {"RukaDaiotPistolIdle", "Hand gives pistol"},
        {"ShtorkiMG", "Curtains"},
        {"StoiachaAntunaettaIdle", "Antoinette stands"},
        {"BRINGGRAIN_VAO", "Pestle grinds"},
        {"CHICKENBITES_IDLE_VAO", "Chicken"},
        {"CHICKENBITES_VAO", "Chicken eats"},
        {"OVERSHOTWIRE_VAO", "Wire cut"},
        {"ListOfPaper", "Paper"},
        {"Shipci", "Pliers"},
        {"LakePlotIdleRope_VAO", "Raft with ladder"},
        {"LakePlotIdle_VAO", "Raft"},
        {"LakePlot_VAO", "Raft far out"},
        {"ShoalRod_VAO", "Rod reels in"},
        {"KitchenCUBucket", "Bucket"},
        {"KitchenCUGingerRoot", "Ginger root"},
        {"StoreCUCoin", "Coin"},
        {"ZatichkaVKoleso_VAO", "Plug in wheel"},
        {"ViliIGavnoseno_VAO", "Pitchfork"},
        {"HorseCUBreath_VAO", "Horse breathes"},
        {"SnimaemSedlo_VAO", "Saddle off"},
        {"VAO1", "Mechanism 1"},
        {"VAO2", "Chain pulled"},
        {"VAO3", "Mechanism 2"},
        {"VAO_SHKURA_2", "Skin"},
        {"VAO_ZAPLATKA_2", "Patch"},
        {"BottleForSmola_VAO", "Solvent bottle"},
        {"DrawAChalk_VAO", "Chalk draws"},
        // The mixing device.
        {"BOTTLE_LIQUID_VAO", "Stream"},
        {"BOTTLE_VAO", "Pouring bottle"},
        {"TOLVAREN_BOX_BIG_CAN_UP_VAO", "Flask"},
        {"TOLVAREN_BOX_IF_ALL_DONE_02_VAO", "Success"},
        // The test workshop.
        {"TEST_cloth_v", "Test cloth"},
        {"TEST_door_v", "Test door"},
    };
    return names;
}

// These three wrappers cast to unsigned char before calling <cctype>, whose functions need a value
// an unsigned char can hold; a byte above 127 in a signed plain char would otherwise arrive
// negative.
bool isLower(char c)
{
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

bool isUpper(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A word ends before a capital that follows a small letter ("Nun|Talk"), before the last capital of
// a run that a small letter follows ("CU|Bucket"), where letters and figures meet ("Idle|02") and
// at every "_", "-" or space.
bool wordEndsBefore(const std::string& id, size_t i)
{
    // Precondition: 0 < i < id.size(); idWords only calls this for i > 0.
    const char before = id[i - 1];
    const char here = id[i];
    // A figure next to a letter splits in either direction and whatever the case: in "Idle02" the
    // word ends between 'e' and '0'.
    if ((isDigit(before) != isDigit(here)) || (isLower(before) && isUpper(here)))
        return true;
    // In "CUBucket" at the 'B' (i = 2), 'U' before and 'B' here are capitals and 'u' follows, so
    // the split gives "cu" and "bucket"; the size check keeps the last character from reading past
    // the end, so a trailing "VAO" stays one word.
    return isUpper(before) && isUpper(here) && i + 1 < id.size() && isLower(id[i + 1]);
}

std::vector<std::string> idWords(const std::string& id)
{
    // Starts with one empty word so words.back() is always valid; empty words left by leading,
    // doubled or trailing separators are removed at the end.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < id.size(); ++i) {
        // A separator is never copied; it only opens a new word, so "__" leaves an empty one
        // behind.
        if (id[i] == '_' || id[i] == '-' || id[i] == ' ') {
            words.emplace_back();
            continue;
        }
        // The empty check stops a case or figure boundary from opening a second word right after a
        // separator, where the previous raw character is the separator itself.
        if (i > 0 && !words.back().empty() && wordEndsBefore(id, i))
            words.emplace_back();
        // Every word is stored in lower case, so the later checks against "vao", "idle" and "ce"
        // need only one spelling; "NunTalk02_VAO" becomes "nun", "talk", "02", "vao".
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(id[i])));
    }
    // Removes every empty word, so each remaining word has at least one character.
    std::erase(words, "");
    return words;
}

// The id's words in small letters but the first: without the word that says it is an animation,
// without "idle" (what the object does while nothing happens to it) where other words remain, a
// number without leading zeros and the mixing device's "CE" notes (the bonus chapter's) as bonus
// notes.
std::string readId(const std::string& id)
{
    std::vector<std::string> words = idWords(id);
    // Every "vao" word goes, wherever it stands in the id.
    std::erase(words, "vao");
    // "idle" is dropped only when some other word is left: "ParrotNebIdle_VAO" loses it, but
    // "IDLE_VAO" keeps it and reads "Idle".
    if (std::count_if(words.begin(), words.end(), [](const std::string& word) { return word != "idle"; }) > 0)
        std::erase(words, "idle");
    std::string name;
    for (std::string& word : words) {
        // Only a whole word "ce" is replaced, not a "ce" inside a longer word.
        if (word == "ce")
            word = "bonus";
        // front() is safe because empty words were erased; the splitter keeps figures apart from
        // letters, so a word starting with a figure holds only figures and "02" becomes "2".
        if (isDigit(word.front()))
            word = std::to_string(std::stoi(word));
        // Words are joined by single spaces, whatever separators or case changes split them.
        name += (name.empty() ? "" : " ") + word;
    }
    // Only the first letter is raised, the rest stay small: "Nun talk 2". The name is empty when
    // the id is empty or holds only separators and "vao" words, such as "VAO_", and is then
    // returned as it is.
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

} // namespace

std::string objectCardLabel(const std::string& id)
{
    // namedObjects() returns the same static map on every call, so comparing this iterator with
    // the end() of a second call is valid.
    const auto named = namedObjects().find(id);
    return named != namedObjects().end() ? named->second : readId(id);
}

} // namespace sampledata
