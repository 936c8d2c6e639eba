/*
 * Gives the scene interface its out-of-line virtual destructor, nothing more.
 */
#include "views/WyScene.h"

CWyScene::~CWyScene() = default;
