#include "title/title.h"

#include "platform/dx.h"

#include <cstdio>

CTitle::CTitle()
{
    for (int i = 0; i < kPictureCount; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "img1/Title/%02d.png", i);
        TitlePictures[i] = dx_load_image(path);
    }
}

void CTitle::Update() {}
void CTitle::Draw() {}
