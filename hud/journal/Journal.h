#pragma once
// The journal window: the open book over the whole screen of a game scene. It shows the found
// notes two to a spread in the order they were added, turns the spreads at the lower corners, and
// leaves through its exit button or to the map. It opens on the last spread holding a new note (or
// on the spread shown last) and marks every note read. The pages' pictures, texts and movie
// thumbnails exist for the shown spread only; their pictures are unloaded when it changes.

#include "hud/CutSceneMonologListener.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/AnimSprite.h"
#include "objects/MovieObjListener.h"
#include "objects/ObjMouseListener.h"

#include <string>
#include <utility>
#include <vector>

namespace Zuvo {

class CutSceneMonolog;
class MovieObj;
class TextML;

class Journal : public AnimSprite, public ObjMouseListener {
public:
    // The right page of the last spread of an odd number of notes.
    static constexpr int kBlankPage = 75;
    static constexpr float kLeftPageX = 80.0f;
    static constexpr float kRightPageX = 540.0f;
    static constexpr float kPageY = 100.0f;

    // Serves the two page-turn corners.
    class PageMouseListener : public ObjMouseListener {
    public:
        explicit PageMouseListener(Journal* journal) : journal_(journal) {}
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        Journal* journal_;
    };

    // A page's movie thumbnail: a click replays the video full-width inside a monologue, with its
    // sound in place of the scene's ambient loop and every other sound effect held back.
    class JournalMovie : public AnimSprite,
                         public ObjMouseListener,
                         public CutSceneMonologListener,
                         public MovieObjListener {
    public:
        static constexpr int kMonologId = 9;
        static constexpr float kMovieFade = 0.5f;

        JournalMovie(ZuvoScene* scene, float fadeTime, int gui, const std::u16string& imageId,
                     const std::u16string& videoPath, const std::u16string& soundPath, float x, float y, float w,
                     float h, float videoX, float videoY, float videoW, float videoH,
                     const std::vector<MonologLine>& lines);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMonologBegin(int id) override;
        void OnMonologClosing(int id) override;
        void OnMonologEnd(int id) override;
        void OnLineBegin(int id, int line) override;
        void OnLineEnd(int id, int line) override;
        void OnMovieFinished(MovieObj* movie) override;

        const std::vector<MonologLine>& GetLines() const { return lines_; }
        const std::u16string& GetVideoPath() const { return videoPath_; }
        const std::u16string& GetSoundPath() const { return soundPath_; }
        MovieObj* GetMovie() const { return movie_; }
        CutSceneMonolog* GetMonolog() const { return monolog_; }

    private:
        float videoX_;
        float videoY_;
        float videoW_;
        float videoH_;
        std::u16string videoPath_;
        std::vector<MonologLine> lines_;
        std::u16string soundPath_;
        std::u16string savedAmbient_;
        MovieObj* movie_;                    // owned by the scene
        CutSceneMonolog* monolog_ = nullptr; // owned by the scene
    };

    // On the scene's GUI layer; the fade time is that of the book and of every new page item.
    Journal(ZuvoScene* scene, int gui, float fadeTime);

    // Shows the spread and saves it as the one to reopen; an index out of range does nothing.
    void ShowSpread(int index, bool initial);
    void Close();
    // Removes the shown pages' objects and unloads their pictures.
    void ClearPageItems();
    // Puts the page-turn pictures back above the page items.
    void RaiseCornerItems();

    // The page item builders: each fades its object in and keeps it with the shown spread. With
    // fromHalf the place counts from the page's half of the book.
    TextML* AddPageTitle(const std::u16string& key, float dx);
    TextML* AddPageText(const std::u16string& key, float x, float y, float width, bool fromHalf);
    AnimSprite* AddPageImage(const std::string& imageId, float x, float y, float w, float h, bool fromHalf);
    JournalMovie* AddPageMovie(const std::string& imageId, const std::u16string& videoPath,
                               const std::vector<MonologLine>& lines, const std::u16string& soundPath, float x,
                               float y, float w, float h, float videoX, float videoY, float videoW, float videoH);
    // The content table: one note's page at the current page origin; ids without content build
    // nothing.
    void BuildNotePage(int noteId);

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override { ShowButtonHighlight(object); }
    void OnMouseLeave(BaseGameObj* object) override { HideButtonHighlight(object); }
    void ShowButtonHighlight(BaseGameObj* object);
    void HideButtonHighlight(BaseGameObj* object);

    int GetCurrentSpread() const { return currentSpread_; }
    const std::vector<std::pair<int, int>>& GetSpreads() const { return spreads_; }
    const std::vector<BaseGameObj*>& GetPageItems() const { return pageItems_; }
    AnimSprite* GetExitButton() const { return exitButton_; }
    AnimSprite* GetMapButton() const { return mapButton_; }
    AnimSprite* GetLeftCorner() const { return leftCorner_; }
    AnimSprite* GetRightCorner() const { return rightCorner_; }
    AnimSprite* GetLeftCurl() const { return leftCurl_; }
    AnimSprite* GetRightCurl() const { return rightCurl_; }

private:
    void BuildSpreads();
    FPoint PagePlace(float x, float y, bool fromHalf) const;
    // Fades the new item in and keeps it with the spread.
    void TakePageItem(BaseGameObj* item);
    void SetCurrentSpread(int index);
    AnimSprite* MakeCornerPicture(const char16_t* imageId, float x, float y, float w, float h);
    void OnCornerEnter(BaseGameObj* corner);
    void OnCornerLeave(BaseGameObj* corner);
    void OnCornerPress(BaseGameObj* corner);

    AnimSprite* exitButton_ = nullptr; // owned by the scene
    AnimSprite* mapButton_ = nullptr;  // owned by the scene
    float fadeTime_;
    int currentSpread_;
    std::vector<std::pair<int, int>> spreads_;
    std::vector<BaseGameObj*> pageItems_; // owned by the scene
    float pageOriginX_ = 0.0f;
    float pageOriginY_ = 0.0f;
    bool overLeftCorner_ = false;
    bool overRightCorner_ = false;
    PageMouseListener pageListener_;
    AnimSprite* leftCorner_ = nullptr;  // owned by the scene
    AnimSprite* leftCurl_ = nullptr;    // owned by the scene
    AnimSprite* rightCorner_ = nullptr; // owned by the scene
    AnimSprite* rightCurl_ = nullptr;   // owned by the scene
};

} // namespace Zuvo
