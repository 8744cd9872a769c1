#pragma once
// Where the descriptions of the scenes and their animations lie below the program folder.

namespace Zuvo {

// The scenes' descriptions, a folder a scene.
inline constexpr char kScenesFolder[] = "Res/Scenes/";
// A scene's close-ups, a folder each, below the scene's folder.
inline constexpr char kCloseUpsFolder[] = "/closeups/";
// The folder a version-control system keeps among the scenes; it holds no scene.
inline constexpr char kVersionControlFolder[] = ".SVN";
// The root element of a scene's or an animation's description.
inline constexpr char kContentElement[] = "SceneContent";
// The caption of the message box that says a description cannot be opened.
inline constexpr char kMissingFileCaption[] = "Error";

} // namespace Zuvo
