/*
 * Constructs the device scene over KeySceneBase, passing backScene and true.
 */
#include "hiddenobject/TolvarenBox.h"

namespace Zuvo {

TolvarenBox::TolvarenBox(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}

} // namespace Zuvo
