#pragma once
// A location's picture shown or hidden, and a catcher taking clicks or not, as a condition says, in
// the scene or in an open close-up, so that a state routine sets each one from its keys in one line.

namespace Zuvo {

class CloseUpLoaderBase;
class HoGameScene;

void ShowOrHide(HoGameScene& scene, const char* id, bool show, float fade);
void ShowOrHide(CloseUpLoaderBase& closeUp, const char* id, bool show, float fade);
void EnableOrDisable(HoGameScene& scene, const char* catcherId, bool enable);
void EnableOrDisable(CloseUpLoaderBase& closeUp, const char* catcherId, bool enable);

} // namespace Zuvo
