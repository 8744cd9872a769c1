#pragma once
// The extras' video gallery: nine preview tiles of the story's cut-scene videos; a click replays
// the video over the menu inside the replay frame (CeCutSceneMonolog), with its own sound track
// and, for two videos, a spoken line or subtitles. The bonus chapter's two videos stay locked
// until the bonus chapter was won (slot 1).

#include "locations/chapter1/MonologLine.h"
#include "menus/extras/CeContentDlgBase.h"
#include "menus/extras/CeCutSceneMonologListener.h"
#include "menus/extras/GlowTile.h"
#include "objects/MovieObjListener.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class CeCutSceneMonolog;
class MovieObj;

class CeVideo : public CeContentDlgBase {
public:
    static constexpr int kTileCount = 9;

    class JournalMovie : public GlowTile, public CeCutSceneMonologListener, public MovieObjListener {
    public:
        struct Frame {
            float x, y, width, height;
        };

        JournalMovie(ZuvoScene* owner, const std::vector<MonologLine>& lines, CeVideo* page, int gui,
                     const std::u16string& preview, const std::u16string& movieFile, const std::u16string& sound,
                     Frame movie, Frame tile);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        void OnMonologBegin(int id) override;
        void OnMonologClosing(int id) override;
        void OnMonologEnd(int id) override;
        void OnLineBegin(int id, int line) override;
        void OnLineEnd(int id, int line) override;
        void OnLineCue(int id, int line) override;
        void OnMovieFinished(MovieObj* movieObject) override;

        MovieObj* GetMovie() const { return movie_; }
        CeCutSceneMonolog* GetReplay() const { return replay_; }
        const std::vector<MonologLine>& GetLines() const { return lines_; }

    private:
        MovieObj* movie_ = nullptr;           // owned by the scene
        CeCutSceneMonolog* replay_ = nullptr; // owned by the scene
        std::u16string previousAmbience_;
        std::u16string sound_;
        std::vector<MonologLine> lines_;
        FPoint movieCentre_;
    };

    CeVideo(ZuvoScene* owner, int gui);

    JournalMovie* GetTile(int index) const { return tiles_[static_cast<size_t>(index)]; }

private:
    std::array<JournalMovie*, kTileCount> tiles_{}; // owned by the scene
};

} // namespace Zuvo
