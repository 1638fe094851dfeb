// The choices the standard pages offer: colours and faces.
#include <array>

#include "ole/standard_pages.h"

namespace {

// OLE_COLOR: 0x00BBGGRR for a colour, 0x800000nn for system colour nn.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
// For example, System(5) is 0x80000005.
constexpr uint32_t System(uint32_t index) { return 0x80000000u | index; }

// Sixteen fixed colours packed with Rgb, where Rgb(128, 0, 0) gives 0x000080, followed by system
// colour indices 0 to 24 in order. The names are in the UI language and are shown as they stand.
constexpr std::array kColors{
    NamedColor{Rgb(0, 0, 0), "黒"},
    NamedColor{Rgb(128, 0, 0), "暗い赤"},
    NamedColor{Rgb(0, 128, 0), "暗い緑"},
    NamedColor{Rgb(128, 128, 0), "暗い黄"},
    NamedColor{Rgb(0, 0, 128), "暗い青"},
    NamedColor{Rgb(128, 0, 128), "暗い紫"},
    NamedColor{Rgb(0, 128, 128), "暗い青緑"},
    NamedColor{Rgb(192, 192, 192), "明るい灰色"},
    NamedColor{Rgb(128, 128, 128), "灰色"},
    NamedColor{Rgb(255, 0, 0), "赤"},
    NamedColor{Rgb(0, 255, 0), "緑"},
    NamedColor{Rgb(255, 255, 0), "黄"},
    NamedColor{Rgb(0, 0, 255), "青"},
    NamedColor{Rgb(255, 0, 255), "紫"},
    NamedColor{Rgb(0, 255, 255), "青緑"},
    NamedColor{Rgb(255, 255, 255), "白"},
    NamedColor{System(0), "スクロール バー"},
    NamedColor{System(1), "デスクトップ"},
    NamedColor{System(2), "アクティブ タイトル バー"},
    NamedColor{System(3), "非アクティブ タイトル バー"},
    NamedColor{System(4), "メニュー バー"},
    NamedColor{System(5), "ウィンドウの背景"},
    NamedColor{System(6), "ウィンドウ枠"},
    NamedColor{System(7), "メニューの文字"},
    NamedColor{System(8), "ウィンドウの文字"},
    NamedColor{System(9), "アクティブ タイトル バーの文字"},
    NamedColor{System(10), "アクティブ境界"},
    NamedColor{System(11), "非アクティブ境界"},
    NamedColor{System(12), "アプリケーション作業域"},
    NamedColor{System(13), "強調表示"},
    NamedColor{System(14), "強調表示の文字"},
    NamedColor{System(15), "ボタンの表面"},
    NamedColor{System(16), "ボタンの影"},
    NamedColor{System(17), "淡色表示の文字"},
    NamedColor{System(18), "ボタンの文字"},
    NamedColor{System(19), "非アクティブ タイトル バーの文字"},
    NamedColor{System(20), "ボタンの強調表示"},
    NamedColor{System(21), "3D オブジェクトの濃い影"},
    NamedColor{System(22), "3D オブジェクトの明るい部分"},
    NamedColor{System(23), "ヒントの文字"},
    NamedColor{System(24), "ヒントの背景"},
};

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole program.
std::span<const NamedColor> StandardPageColors() { return kColors; }
