/*
 * Loads the pictures and sounds that every scene shares and keeps their handles in the CSystem
 * fields. The constructor does this once, calling LoadTitleAlert on the way for the alert box.
 * That method can also be called later, since AlertPicture is the one picture here that gets
 * replaced.
 */
#include "system/system.h"

#include "platform/dx.h"

#include <string>

namespace {
void LoadDigitStrip(const char* path, int cellWidth, int cellHeight, int* cells)
{
    // The strip is one row of kDigitCells cells, so `cells` must have room for that many handles.
    dx_load_image_cells(path, CSystem::kDigitCells, CSystem::kDigitCells, 1, cellWidth, cellHeight, cells);
}
} // namespace

// Every field starts at its declared value; the constructor only loads, in the order the shared pictures and
// sounds have always been loaded. No load is checked: a missing file leaves -1, which draws and plays nothing.
CSystem::CSystem()
{
    LoadDigitStrip("img1/System/NumberL.png", 32, 44, NumberL);
    LoadDigitStrip("img1/System/NumberM.png", 23, 30, NumberM);
    LoadDigitStrip("img1/System/NumberS.png", 15, 18, NumberS);
    LoadDigitStrip("img1/System/NumberSS.png", 13, 15, NumberSS);
    dx_load_image_cells("img1/System/ElemIcon.png", kElemIconCount, kElemIconCount, 1, 26, 26, ElemIcon);

    ChoiceBar_S[0] = dx_load_image("img1/System/ChoiceBar_S.png");
    ChoiceBar_M[0] = dx_load_image("img1/System/ChoiceBar_M.png");
    ChoiceBar_L[0] = dx_load_image("img1/System/ChoiceBar_L.png");
    // Starts at 1 because the plain bar's file carries no digit; k = 7 loads "ChoiceBar_L7.png"
    // into ChoiceBar_L[7].
    for (int k = 1; k < kChoiceBarVariants; ++k) {
        const std::string number = std::to_string(k) + ".png";
        ChoiceBar_S[k] = dx_load_image(("img1/System/ChoiceBar_S" + number).c_str());
        ChoiceBar_M[k] = dx_load_image(("img1/System/ChoiceBar_M" + number).c_str());
        ChoiceBar_L[k] = dx_load_image(("img1/System/ChoiceBar_L" + number).c_str());
    }
    NBase = dx_load_image("img1/System/NBase.png");
    Triangle = dx_load_image("img1/System/Triangle.png");
    LoadTitleAlert();
    Choice_Yes = dx_load_image("img1/System/Choice_Yes.png");
    Choice_No = dx_load_image("img1/System/Choice_No.png");

    SeError = dx_load_sound("bgm1/SE/System_Error.wav", 3, -1);
    SeDecide = dx_load_sound("bgm1/SE/System_Decide.wav", 3, -1);
    SeSelect = dx_load_sound("bgm1/SE/System_Select.wav", 3, -1);
    SeCancel = dx_load_sound("bgm1/SE/System_Cancel.wav", 3, -1);
}

void CSystem::LoadTitleAlert()
{
    // The old handle must go before it is overwritten, or nothing could release that picture
    // afterwards.
    dx_delete_image(AlertPicture);
    AlertPicture = dx_load_image("img1/Event/Alert.png");
}
