#pragma once
// The map and strategy-guide buttons of a game scene's heads-up display: each shows its pressed
// picture for a moment, then opens its window over the scene.

#include "menus/HoverPictureButton.h"
#include "scene/HoGameScene.h"

namespace Zuvo {

class HoGameScene::MapBtn : public HoverPictureButton {
public:
    explicit MapBtn(HoGameScene* owner);
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnTimer(int timerId) override;
};

class HoGameScene::GuideBtn : public HoverPictureButton {
public:
    explicit GuideBtn(HoGameScene* owner);
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnTimer(int timerId) override;
};

} // namespace Zuvo
