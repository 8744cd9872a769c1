// The journal's content table: for every note, the objects that make up its page.

#include "hud/journal/JournalContent.h"
#include "hud/journal/Journal.h"
#include "objects/TextML.h"

#include <cctype>
#include <optional>

namespace Zuvo {
namespace {

// Added to the page origin and the title inset. A left page's title sits at 80 + 20 + 290 = 390, a
// right page's at 850.
constexpr float kTitleOffset = 290.0f;
// Every replay's video box, the same for all movies on either page: 1280 wide and 640 high at 640,
// 360.
constexpr float kVideoX = 640.0f;
constexpr float kVideoY = 360.0f;
constexpr float kVideoW = 1280.0f;
constexpr float kVideoH = 640.0f;
// The font for every body text given its own size, and the default font of text overlays.
constexpr char16_t kBodyFont[] = u"FONT_GABRIOLA20";

// Places are in left-page terms. BuildNotePage passes all of them with fromHalf, so PagePlace
// moves them 460 to the right on the right page.
struct PageBox {
    float x;
    float y;
    float w;
    float h;
};

// The usual places of a page's body text (its box height is 10) and picture.
constexpr PageBox kUsualText{402, 495, 314, 10};
constexpr PageBox kUsualPicture{394, 302, 364, 364};

// One row per note that has a page. A row giving only id and stem, like note 17, takes the usual
// text and picture places.
struct Note {
    int id;
    const char* stem;
    // Only x, y and w are read; the body's box is always 10 high.
    PageBox text = kUsualText;
    float bodyFontSize = 0; // 0: the handwriting font
    // Null: "IMAGE_" and the stem in lower case and "_f".
    const char* picture = nullptr;
    // The box for either the still picture or the movie thumbnail.
    PageBox picturePlace = kUsualPicture;
};

// Ids are not consecutive (3, 22, 24 and 25 have no row). Stems keep their own case and separators
// because the text keys are the stem plus _title or _text. PictureOf lowers the case, so note 16's
// picture id is IMAGE_journal_note-note_valeries_diary_f.
constexpr Note kNotes[] = {
    {0, "journal_note-anoldtolvaren", {399, 454, 346, 10}, 0, nullptr, {395, 280, 336, 336}},
    {1, "journal_note-cholera", {392, 477, 360, 10}, 0, nullptr, {406, 291, 386, 360}},
    {2, "journal_note-closedbox", {396, 482, 330, 10}, 0, nullptr, {392, 288, 380, 370}},
    {4, "journal_note-policereport", {398, 480, 330, 10}, 16, nullptr, {400, 290, 380, 380}},
    {5, "journal_note-valeriecoatofarms", {404, 488, 320, 10}, 0, nullptr, {400, 292, 360, 380}},
    {6, "journal_note-giacomobertoluccidiary", {390, 470, 340, 10}, 0, nullptr, {330, 300, 340, 360}},
    {7, "journal_note-astangedeath", {396, 486, 320, 10}, 15.5f, nullptr, {388, 290, 400, 372}},
    {8, "journal_note-test_tube", kUsualText, 0, nullptr, {398, 296, 344, 388}},
    {9, "journal_note-ATTEMPT_TO_LIFE", kUsualText, 0, "IMAGE_journal_Attempttolife_f", {395, 301, 364, 364}},
    {10, "journal_note-A_DOCTOR", {392, 478, 344, 10}, 0, nullptr, {396, 286, 420, 360}},
    {11, "journal_note-CONVERSATION_WITH_TOLVAREN", {400, 475, 330, 10}, 0, nullptr, {394, 284, 392, 352}},
    {12, "journal_note-NOTE_A_SMUGGLER", {398, 470, 336, 10}, 0, nullptr, {390, 280, 436, 346}},
    {13, "journal_note-NOTE_THE_SMELL_CATCHER", kUsualText, 0, "IMAGE_journal_smellcatcher_f", {395, 301, 364, 364}},
    {14, "journal_note-NOTE_MORNING_DEW", {394, 490, 316, 10}, 0, nullptr, {394, 290, 380, 340}},
    {15, "journal_note-NOTE_A_MUSKETEER", kUsualText, 0, nullptr, {394, 298, 350, 392}},
    {16, "journal_note-NOTE_VALERIES_DIARY", {388, 470, 350, 10}, 15, nullptr, {380, 288, 420, 380}},
    {17, "journal_note-DANGER_IN_THE_PORT"},
    {18, "journal_note-GIACOMOS_DEATH"},
    {19, "journal_note-CONVERSATION_WITH_A_STEWARD", {400, 480, 330, 10}, 16, nullptr, {396, 288, 388, 376}},
    {20, "journal_note-NOTE_WEAR_MASK", kUsualText, 0, nullptr, {402, 300, 340, 400}},
    {21, "journal_note-NOTE_ROYAL_STEWARD_LETTER", {384, 468, 340, 10}, 0, nullptr, {392, 286, 400, 390}},
    {23, "journal_note_NOTE_RUNNING_MAN"},
    {26, "journal_note_a_new_case"},
    {27, "journal_note_antoinette_kidnapping"},
    {28, "journal_note_clock_in_beggar_quarter"},
    {29, "journal_note_antoinetteswritings", {390, 470, 340, 10}, 14.5f, nullptr, {388, 286, 430, 400}},
    {30, "journal_note_hidden_diary", {392, 472, 336, 10}, 0, nullptr, {384, 284, 440, 410}},
    {31, "journal_note_halberd"},
    {32, "journal_note_code"},
    {33, "journal_note_victim_in_cathedral", kUsualText, 0, nullptr, {392, 294, 372, 396}},
    {34, "journal_note_kings_edict", {386, 466, 350, 10}, 15, nullptr, {394, 282, 460, 420}},
    {35, "journal_note_steward_portrait"},
    {36, "journal_note_another_part_of_writings", {394, 476, 330, 10}, 0, nullptr, {390, 290, 400, 380}},
    {37, "journal_note_diary_in_notre", {394, 476, 330, 10}, 0, nullptr, {390, 290, 400, 380}},
    {38, "journal_note_lock_on_basement"},
    {39, "journal_note_meeting_jaque", {400, 482, 320, 10}, 17, nullptr, {396, 290, 380, 384}},
    {40, "journal_note_dead_steward"},
    {41, "journal_note_locked"},
    {42, "journal_note_an_ecrypted_writing", {398, 480, 326, 10}, 15, nullptr, {394, 288, 410, 378}},
    {43, "journal_note_gastons_diary", {396, 478, 330, 10}, 16, nullptr, {390, 286, 424, 372}},
    {44, "journal_note_explosion"},
    {45, "journal_note_gastons_story", {400, 484, 320, 10}, 17.5f, nullptr, {398, 292, 366, 388}},
    {46, "journal_note_antoinette_house_picture"},
    {47, "journal_note_craftman", {396, 478, 330, 10}, 0, nullptr, {392, 292, 410, 380}},
    {48, "journal_note_smart_woman"},
    {49, "journal_note_road_to_grass"},
    {50, "journal_note_conversation_with_valerie", {400, 480, 320, 10}, 16, nullptr, {396, 290, 384, 380}},
    {51, "journal_note_gastons_writings", {394, 476, 330, 10}, 0, nullptr, {390, 290, 410, 390}},
    {52, "journal_note_coward"},
    {53, "journal_note_gaston_entered_lair"},
    {54, "journal_note_antoinette"},
    {55, "journal_note_reunion"},
    {56, "journal_note_burning_island"},
    {57, "journal_note_francoise"},
    {58, "journal_note_francoise_writings", {390, 470, 340, 10}, 15, nullptr, {386, 286, 440, 400}},
    {59, "journal_note_AFTER_SE"},
    {60, "journal_note_SISTER_MARY", {400, 482, 320, 10}, 16.5f, nullptr, {394, 294, 376, 384}},
    {61, "journal_note_POISON_WATER"},
    {62, "journal_note_MEDICAL_REPORT", {394, 476, 330, 10}, 14.5f, nullptr, {390, 290, 410, 390}},
    {63, "journal_note_DESTRUCTED_BRIDGE"},
    {64, "journal_note_CAPTAIN_WRITINGS"},
    {65, "journal_note_CONVERSATION_WITH_CAPTAIN", {394, 476, 330, 10}, 15.5f, nullptr, {392, 292, 400, 380}},
    {66, "journal_note_NOTE_AN_ARROW_FROM_CROSBOW"},
    {67, "journal_note_WOUNDED_MONK"},
    {68, "journal_note_GASTONS_AIM", {402, 490, 314, 10}, 15},
    {69, "journal_note_TOMB_CODE", {396, 480, 326, 10}, 0, nullptr, {392, 292, 400, 380}},
    {70, "journal_note_WATER_CLEARNING"},
    {71, "journal_note_NEWTON_RECORD", kUsualText, 0, nullptr, {421, 303, 432, 362}},
    {72, "journal_note_GASTONS_NOTES", {396, 480, 326, 10}, 0, nullptr, {380, 300, 440, 420}},
    {73, "journal_note_MIST"},
    {74, "journal_note_stolen_stone", kUsualText, 0, "IMAGE_journal_note_stolen_stone_f", kUsualPicture},
};

// A note with a row here shows its thumbnail as a replayable movie in place of its picture.
struct Movie {
    int note;
    const char* thumbnail;
    const char16_t* video;
    const char16_t* sound;
    // Only notes 44 and 63 give one; their replay then gets a single monologue line with this key,
    // and textDelay is passed to that line.
    const char16_t* lineKey = nullptr;
    float textDelay = -1;
};

// The duration argument of every movie line built in BuildNotePage.
constexpr float kMovieLineSeconds = 1000.0f;

// MovieOf returns the first row for a note; each note here has one row.
constexpr Movie kMovies[] = {
    {9, "IMAGE_journal_Attempttolife_f", u"Res/Scenes/CH1-ValerieHouseNew/video/CH1-ValerieHouse_smoke.ogv",
     u"Res/Sounds/Sfx/ch1_valery_hause/gas_throw.ogg"},
    {17, "IMAGE_TolvarenJournal_Danger-in-the-port_f", u"Res/Scenes/CH1-BeggarQuarter/video/Pokush02.ogv",
     u"Res/Sounds/Sfx/ch1_beggar_quarter/stranger_bridge.ogg"},
    {18, "IMAGE_TolvarenJournal_Giacomos-death_f", u"Res/Scenes/CH1-Port/VIDEO/CH1-Port_Smert_Jakomo.ogv",
     u"Res/Sounds/Sfx/ch1_workshop/explosion_house.ogg"},
    {23, "IMAGE_Running_man", u"Res/Scenes/CH1-NobleQuarter/VIDEO/Gaston_Run.ogv",
     u"Res/Sounds/Sfx/ch1_noble_quarter/gate_stranger.ogg"},
    {27, "IMAGE_journal_note_antoinette_kidnapping_f", u"Res/Scenes/CH1-AntoinetteHouse/video/Antuan.ogv",
     u"Res/Sounds/Sfx/ch1_noble_quarter/antuan.ogg"},
    {31, "IMAGE_journal_note_halberd_f", u"Res/Scenes/CH2-VersailleEntrance/video/destroy.ogv",
     u"Res/Sounds/Music/destroy.ogg"},
    {41, "IMAGE_journal_note_locked_f", u"Res/Scenes/CH2-TolvarenWorkshop/video/Deadlock.ogv",
     u"Res/Sounds/Music/Deadlock.ogg"},
    {44, "IMAGE_journal_note_explosion_f", u"Res/Scenes/CH1-CraftQuarterNew/video/boom.ogv",
     u"Res/Sounds/Music/TALK.ogg", u"TT_CH1-CRAFTS_GASTON_BOOM"},
    {52, "IMAGE_journal_note_coward_f", u"Res/Scenes/CH3-Caves/VIDEO/gaston_runs.ogv",
     u"Res/Sounds/Sfx/ch3_caves/gaston_runs-01.ogg"},
    {53, "IMAGE_journal_note_gaston_entered_lair_f", u"Res/Scenes/CH3-Grass/video/GRASS_GASTON.ogv",
     u"Res/Sounds/Music/Ch3-Grass_Gaston_Dveri.ogg"},
    {55, "IMAGE_journal_note_reunion_f", u"Res/Scenes/CH3-LairTolvaren/video/Ch3-Voss2.ogv",
     u"Res/Sounds/voices/CH3_LairTolvaren/Ch3_Voss2.ogg"},
    {56, "IMAGE_journal_note_burning_island_f", u"Res/Scenes/CH3-GirlsHouse/video/START.ogv",
     u"Res/Sounds/Sfx/CH3_GirlHouse/START.ogg"},
    {63, "IMAGE_journal_note_destructed_bridge_f", u"Res/Scenes/CE-Pier/video/Backmost.ogv",
     u"Res/Sounds/voices/Gaston_CE_2.ogg", u"CE_PIER_GASTONE_MOVIE", 4.0f},
    {66, "IMAGE_journal_note_an_arrow_from_crosbow_f", u"Res/Scenes/CE-AbbeyStreet/video/Arbalet.ogv",
     u"Res/Sounds/Music/Arbalet.ogg"},
    {74, "IMAGE_journal_note_stolen_stone_f", u"Res/Scenes/CE-NewtonTomb/video/Camtomb.ogv",
     u"Res/Sounds/voices/CE_NewtonTomb/click_tomb.ogg"},
};

// A text or picture laid over a note's picture, with the adjustments made to a text after it is
// built.
struct Overlay {
    // Rows are built in table order after the note's own picture. For note 6, each sheet picture
    // therefore comes before the text laid on it.
    int note;
    const char* key; // a text key, or the image id of a picture
    PageBox place; // a text's width is place.w; its box is 10 high
    // A picture row uses only key and place, with place.w and place.h as its size; the text fields
    // are ignored.
    bool picture = false;
    // Omitted trailing fields give the body font at 15, no rotation, line spacing 1, the text's
    // built colour and centred text.
    const char16_t* font = kBodyFont;
    float fontSize = 15;
    float rotation = 0;
    float lineSpacing = 1;
    std::optional<Color> colour = std::nullopt;
    int alignment = Text::kAlignCentre;
};

// Text boxes are in left-page terms and 10 high, like the body's. A note's rows are built in the
// listed order.
const Overlay kOverlays[] = {
    {1, "BB_C1_FAIR_SQUARE_LEAFLET_CU_TEXT_BOX_3", {390, 190, 110, 10}, false, kBodyFont, 25, -9, 0.7f,
     Color{62, 6, 7, 255}},
    {1, "BB_C1_FAIR_SQUARE_LEAFLET_CU_TEXT_BOX_2", {410, 280, 220, 10}, false, kBodyFont, 16, -9, 0.8f,
     Color{62, 6, 7, 255}},
    {1, "BB_C1_FAIR_SQUARE_LEAFLET_CU_TEXT_BOX_1", {420, 360, 200, 10}, false, kBodyFont, 14, -9, 0.8f,
     Color{62, 6, 7, 255}},
    {4, "TT_C1_STREET_NEW_TEXBOX_1", {400, 170, 260, 10}, false, kBodyFont, 16},
    {4, "TT_C1_STREET_NEW_TEXBOX_2", {400, 230, 260, 10}, false, kBodyFont, 14},
    {4, "TT_C1_STREET_NEW_TEXBOX_3", {400, 300, 260, 10}, false, kBodyFont, 14},
    {4, "TT_C1_STREET_NEW_TEXBOX_4", {400, 380, 260, 10}, false, kBodyFont, 14},
    {6, "IMAGE_journal_note-sheet-02_f", {483, 326, 260, 298}, true},
    {6, "TT_CH1_JACOMOWORKSHOP_NOTES_CU_TEXT_2", {525, 245, 110, 10}, false, kBodyFont, 10, 20, 0.7f,
     Color{40, 40, 40, 255}},
    {6, "IMAGE_journal_note-sheet-01_f", {320, 290, 250, 290}, true},
    {6, "TT_CH1_JACOMOWORKSHOP_NOTES_CU_TEXT_1", {320, 230, 170, 10}, false, kBodyFont, 11, -8, 0.7f,
     Color{40, 40, 40, 255}},
    {7, "TT_CH1_PORT_CORPSE_NOTE_TEXT_1", {320, 230, 170, 10}, false, kBodyFont, 15, -20, 0.6f, std::nullopt,
     Text::kAlignLeft},
    {7, "TT_CH1_PORT_CORPSE_NOTE_TEXT_2", {450, 330, 170, 10}, false, kBodyFont, 15, -20, 0.6f, std::nullopt,
     Text::kAlignLeft},
    {14, "journal_note-NOTE_MORNING_DEW_title", {406, 189, 126, 10}, false, u"FONT_GABRIOLA60", 20, 15},
    {14, "journal_note-NOTE_MORNING_DEW_text_1", {406, 225, 180, 10}, false, kBodyFont, 13, 15},
    {14, "journal_note-NOTE_MORNING_DEW_text_2", {398, 255, 180, 10}, false, kBodyFont, 13, 15},
    {14, "journal_note-NOTE_MORNING_DEW_text_3", {390, 285, 180, 10}, false, kBodyFont, 13, 15},
    {14, "journal_note-NOTE_MORNING_DEW_text_4", {382, 315, 180, 10}, false, kBodyFont, 13, 15},
    {14, "journal_note-NOTE_MORNING_DEW_text_5", {374, 345, 180, 10}, false, kBodyFont, 13, 15},
    {16, "BB_C1_VALERY_ROOM_TEXT_LETTER", {380, 270, 300, 10}, false, kBodyFont, 14, -4, 0.8f},
    {21, "TT_CH1_STREET_NOTE_TEXT", {392, 220, 280, 10}, false, kBodyFont, 15},
    {21, "TT_CH1_STREET_NOTE_TEXT2", {392, 340, 280, 10}, false, kBodyFont, 15},
    {29, "journal_note_antoinetteswritings_text1", {380, 220, 300, 10}, false, kBodyFont, 14, -3},
    {29, "journal_note_antoinetteswritings_text2", {396, 340, 300, 10}, false, kBodyFont, 14, -3},
    {30, "journal_note_hidden_diary_text1", {384, 190, 320, 10}, false, kBodyFont, 14},
    {30, "journal_note_hidden_diary_text2", {384, 280, 320, 10}, false, kBodyFont, 14},
    {30, "journal_note_hidden_diary_text3", {384, 370, 320, 10}, false, kBodyFont, 14},
    {34, "journal_note_kings_edict_text1", {394, 180, 320, 10}, false, u"FONT_GABRIOLA60", 22},
    {34, "journal_note_kings_edict_text2", {394, 270, 320, 10}, false, kBodyFont, 14},
    {34, "journal_note_kings_edict_text3", {394, 370, 320, 10}, false, kBodyFont, 14},
    {36, "journal_note_another_part_of_writings_text1", {390, 280, 320, 10}, false, kBodyFont, 14, -2},
    {37, "journal_note_diary_in_notre_text1", {390, 280, 320, 10}, false, kBodyFont, 14, 2},
    {47, "journal_note_craftman_text1", {392, 280, 330, 10}, false, kBodyFont, 14},
    {51, "journal_note_gastons_writings_text1", {390, 280, 330, 10}, false, kBodyFont, 14, -2},
    {58, "journal_note_francoise_writings_text1", {380, 220, 320, 10}, false, kBodyFont, 14},
    {58, "journal_note_francoise_writings_text2", {392, 350, 320, 10}, false, kBodyFont, 14},
    {62, "journal_note_MEDICAL_REPORT_text_1", {390, 280, 320, 10}, false, kBodyFont, 14},
    {65, "journal_note_CAPTAIN_WRITINGS_text_1", {392, 280, 320, 10}, false, kBodyFont, 14, -3},
    {69, "journal_note_TOMB_CODE_text_1", {392, 290, 300, 10}, false, kBodyFont, 18},
    {71, "journal_note_NEWTON_RECORD_text_1", {420, 280, 330, 10}, false, kBodyFont, 14, -4},
    {72, "journal_note_NEWTON_RECORD_text_1", {365, 173, 180, 10}, false, kBodyFont, 12.5f, -13},
};

// Widens each char unchanged, which maps the ASCII keys and ids of these tables one to one.
std::u16string Widen(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// An explicit picture wins. Otherwise the whole stem is lowered and wrapped, so
// journal_note-NOTE_A_MUSKETEER becomes IMAGE_journal_note-note_a_musketeer_f.
std::string PictureOf(const Note& note)
{
    if (note.picture)
        return note.picture;
    std::string lower = note.stem;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return "IMAGE_" + lower + "_f";
}

// Linear search; null means the note has a still picture.
const Movie* MovieOf(int noteId)
{
    for (const Movie& row : kMovies)
        if (row.note == noteId)
            return &row;
    return nullptr;
}

} // namespace

// Gathers every resource name the pages can use: each note's id, its title and text keys, and
// either its replay (id, thumbnail, video, sound) or its picture id. Overlay keys go to the
// pictures or the text keys by their flag. Repeated names are kept as the tables give them.
JournalContentNames ListJournalContent()
{
    JournalContentNames names;
    for (const Note& note : kNotes) {
        names.notes.push_back(note.id);
        names.textKeys.push_back(std::string(note.stem) + "_title");
        names.textKeys.push_back(std::string(note.stem) + "_text");
        if (const Movie* movie = MovieOf(note.id))
            names.replays.push_back({note.id, movie->thumbnail, movie->video, movie->sound});
        else
            names.pictures.push_back(PictureOf(note));
    }
    for (const Overlay& item : kOverlays)
        (item.picture ? names.pictures : names.textKeys).push_back(item.key);
    return names;
}

void Journal::BuildNotePage(int noteId)
{
    const Note* note = nullptr;
    // The loop runs over every row without stopping, so a repeated id would use its last row.
    for (const Note& row : kNotes)
        note = row.id == noteId ? &row : note;
    // Ids without a row, such as 3 or the blank page's 75, build nothing.
    if (!note)
        return;
    const std::u16string stem = Widen(note->stem);
    AddPageTitle(stem + u"_title", kTitleOffset);
    // The picture is built after the body and may reach down over its line: the notes' pictures leave
    // their lower part clear for it.
    const PageBox& bodyPlace = note->text;
    TextML* body = AddPageText(stem + u"_text", bodyPlace.x, bodyPlace.y, bodyPlace.w, true);
    // A size of 0 keeps the handwriting style from AddPageText. Note 4's body, for example,
    // switches to the body font at 16.
    if (note->bodyFontSize > 0)
        body->SetFont(kBodyFont, note->bodyFontSize);

    const PageBox& at = note->picturePlace;
    if (const Movie* movie = MovieOf(noteId)) {
        std::vector<MonologLine> lines;
        // Only a row with a line key gets a line. Note 63's replay has one with a text delay of 4;
        // the others have none.
        if (movie->lineKey)
            lines.emplace_back(movie->lineKey, kMovieLineSeconds, -1.0f, false, movie->textDelay);
        // The thumbnail takes the note's picture place, while the video plays in the fixed
        // full-width box.
        AddPageMovie(movie->thumbnail, movie->video, lines, movie->sound, at.x, at.y, at.w, at.h, kVideoX, kVideoY,
                     kVideoW, kVideoH);
    } else {
        AddPageImage(PictureOf(*note), at.x, at.y, at.w, at.h, true);
    }

    // Overlays are built after the picture, so they lie over it.
    for (const Overlay& item : kOverlays) {
        if (item.note != noteId)
            continue;
        if (item.picture) {
            // Picture overlays are always still images, even on notes with a movie.
            AddPageImage(item.key, item.place.x, item.place.y, item.place.w, item.place.h, true);
            continue;
        }
        // Font, rotation, spacing, colour and alignment are set after AddPageText, so they replace
        // its handwriting style.
        TextML* text = AddPageText(Widen(item.key), item.place.x, item.place.y, item.place.w, true);
        text->SetFont(item.font, item.fontSize);
        text->SetRotation(item.rotation);
        text->lineSpacing = item.lineSpacing;
        // Only red, green and blue come from the row; the alpha is the text's current one. That
        // leaves alone the fade-in TakePageItem started from 0.
        if (item.colour)
            text->SetColor(item.colour->red, item.colour->green, item.colour->blue, text->color.alpha);
        text->alignment = item.alignment;
    }
}

} // namespace Zuvo
