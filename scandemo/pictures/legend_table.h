#pragma once
// The key-legend pictures: one per key and function text. The generator
// draws them; the screens name them by id.
#include <array>
#include <string_view>

namespace scandemo {

struct LegendPicture {
  std::string_view id;        // the picture's name
  int key;                    // 1 to 5
  std::string_view function;  // the second line, UTF-8; empty: the key name alone
};

inline constexpr std::array kLegendPictures = {
    LegendPicture{"f1", 1, ""},
    LegendPicture{"f1_engine", 1, "ENGINE"},
    LegendPicture{"f1_start", 1, "START"},
    LegendPicture{"f1_data_monitor", 1, "DATA MONITOR"},
    LegendPicture{"f1_fuel_map_1", 1, "FUEL MAP 1"},
    LegendPicture{"f2", 2, ""},
    LegendPicture{"f2_attesa", 2, "ATTESA E-TS PRO"},
    LegendPicture{"f2_stop", 2, "STOP"},
    LegendPicture{"f2_map_monitor", 2, "MAP MONITOR"},
    LegendPicture{"f2_fuel_map_2", 2, "FUEL MAP 2"},
    LegendPicture{"f3", 3, ""},
    LegendPicture{"f3_hicas", 3, "電動 SUPER HICAS"},
    LegendPicture{"f3_loging", 3, "LOGING"},
    LegendPicture{"f3_activ_test", 3, "ACTIV TEST"},
    LegendPicture{"f3_code_clear", 3, "CODE CLEAR"},
    LegendPicture{"f3_ignition_map_1", 3, "IGNITION MAP 1"},
    LegendPicture{"f3_on", 3, "ON"},
    LegendPicture{"f3_suru", 3, "する"},
    LegendPicture{"f3_up", 3, "▲ UP"},
    LegendPicture{"f4", 4, ""},
    LegendPicture{"f4_log_data", 4, "LOG DATA"},
    LegendPicture{"f4_trouble_code", 4, "TROUBLE CODE"},
    LegendPicture{"f4_line_graph", 4, "LINE GRAPH"},
    LegendPicture{"f4_traceable", 4, "トレース可能車種"},
    LegendPicture{"f4_ignition_map_2", 4, "IGNITION MAP 2"},
    LegendPicture{"f4_off", 4, "OFF"},
    LegendPicture{"f4_shinai", 4, "しない"},
    LegendPicture{"f4_down", 4, "▼ DOWN"},
    LegendPicture{"f5", 5, ""},
    LegendPicture{"f5_exit", 5, "EXIT"},
};

}  // namespace scandemo
