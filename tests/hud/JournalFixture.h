#pragma once
// The play-interface program folder with what the journal and the monologues draw and say: their
// pictures (the scene tests' sheet; the journal button's book, light and opening animation are in
// the scene tests' own manifest), the pages' body font, a few texts, and a helper that finds objects
// on the scene's GUI layers.

#include "tests/hud/HudFixture.h"

#include <string>
#include <vector>

namespace hudtest {

class JournalFixture : public HudFixture {
protected:
    JournalFixture()
    {
        std::string images;
        for (const std::string& id : JournalImages())
            images += "    <Image id=\"" + id + "\" path=\"sheet.png\" rows=\"2\" cols=\"3\"/>\n";
        program.write("res/journal.xml",
                      "<ResourceManifest><Resources id=\"journal\">\n"
                      "    <SetDefaults path=\"res\" idprefix=\"\"/>\n" +
                          images +
                          "    <SetDefaults path=\"res/fonts\" idprefix=\"\"/>\n"
                          "    <Font id=\"FONT_GABRIOLA20\" path=\"pixel.xml\"/>\n"
                          "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/journal.xml"))
            << Zuvo::NarrowString(app->GetResourceManager()->GetErrorText());
        program.write("res/journal_strings.xml", "<Stringlist lang=\"en\">\n"
                                                 "  <Text id=\"CUT_SCENE_SKIP\">Skip</Text>\n"
                                                 "  <Text id=\"CT_HELLO\">Hello there</Text>\n"
                                                 "  <Text id=\"CT_BYE\">Bye</Text>\n"
                                                 "  <Text id=\"TT_CH1-CRAFTS_GASTON_BOOM\">Boom</Text>\n"
                                                 "  <Text id=\"CE_PIER_GASTONE_MOVIE\">Waiting</Text>\n"
                                                 "</Stringlist>\n");
        EXPECT_TRUE(app->GetStringManager()->Load(u"res/journal_strings.xml", true));
    }

    // The objects of the type on the GUI layer (1 to 4) that are not removed.
    template <class T>
    std::vector<T*> Find(int gui) const
    {
        std::vector<T*> found;
        for (Zuvo::BaseGameObj* object : scene->GetGuiLayer(gui))
            if (auto* typed = dynamic_cast<T*>(object); typed && !object->removed)
                found.push_back(typed);
        return found;
    }

    static std::vector<std::string> JournalImages()
    {
        std::vector<std::string> ids = {
            "IMAGE_journal_journalback",          "IMAGE_journal_exitbtn",
            "IMAGE_journal_mapbtn",               "IMAGE_journal_leftlist",
            "IMAGE_journal_leftbottom",           "IMAGE_journal_rightlist",
            "IMAGE_journal_rightbottom",          "IMAGE_journal_arrow_a",
            "IMAGE_cut-scene-skip-button",        "IMAGE_cut-scene-down",
            "IMAGE_journal_note-anoldtolvaren_f", "IMAGE_journal_smellcatcher_f",
            "IMAGE_journal_note_explosion_f",     "IMAGE_journal_note_gastons_notes_f",
            "IMAGE_journal_note-cholera_f",       "IMAGE_journal_note-closedbox_f",
            "IMAGE_journal_note_destructed_bridge_f",
        };
        for (int i = 1; i <= 25; ++i)
            if (i != 10)
                ids.push_back((i < 10 ? "IMAGE_infopeper_0" : "IMAGE_infopeper_") + std::to_string(i));
        return ids;
    }
};

} // namespace hudtest
