#pragma once

namespace Engine
{

/// Chooses the software renderer, draws a frame that was asked for without waiting, keeps large blocks such as images
/// out of the heap, and sends Qt's messages to the console. Qt's warnings about QML are faults in the scene data, so
/// they go to the exception channel. Call it before making the `QGuiApplication`.
void SetUpQt();

}
