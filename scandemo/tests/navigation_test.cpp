// Every row of the key table, and the edge cases of paging between screens.
#include <gtest/gtest.h>

#include "com/activation.h"
#include "halvor_fixture.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

namespace {

struct Route {
  std::vector<WPARAM> keys;  // pressed from the start-up screen
  const char* screen;        // the screen in front afterwards
};

// Every key action of every screen, reached from the top menu.
const Route kRoutes[] = {
    {{}, "Form6"},
    {{VK_F1}, "Form3"},
    {{VK_F2}, "Form1"},
    {{VK_F3}, "Form10"},
    {{VK_F4}, "Form2"},
    {{VK_F1, VK_F1}, "Form13"},
    {{VK_F1, VK_F2}, "Form7"},
    {{VK_F1, VK_F3}, "Form15"},
    {{VK_F1, VK_F4}, "Form9"},
    {{VK_F1, VK_F5}, "Form6"},
    {{VK_F1, VK_F1, VK_F5}, "Form3"},
    {{VK_F1, VK_F2, VK_F4}, "Form16"},
    {{VK_F1, VK_F2, VK_F5}, "Form3"},
    {{VK_F1, VK_F2, VK_F4, VK_F5}, "Form7"},
    {{VK_F1, VK_F3, VK_F5}, "Form3"},
    {{VK_F1, VK_F4, VK_F5}, "Form3"},
    {{VK_F2, VK_F5}, "Form6"},
    {{VK_F3, VK_F5}, "Form6"},
    {{VK_F4, VK_F5}, "Form6"},
};

using NavigationTest = HalvorTest;

TEST_F(NavigationTest, StartUpShowsTheTopMenuAndLoadsNothingElse) {
  EXPECT_EQ(Active(), "Form6");
  EXPECT_EQ(Visible(), std::vector<std::string>{"Form6"});
  for (const char* name : {"Form3", "Form2", "Form13", "Form7", "Form16", "Form15", "Form9", "Form1", "Form10"})
    EXPECT_FALSE(Loaded(name)) << name;
}

TEST_F(NavigationTest, EveryKeyActionLeadsWhereTheTableSays) {
  for (const Route& route : kRoutes) {
    Start(true);
    std::string trace;
    for (WPARAM key : route.keys) {
      Press(key);
      trace += " F" + std::to_string(key - VK_F1 + 1);
      // Exactly one screen is visible after each key action.
      ASSERT_EQ(Visible().size(), 1u) << trace;
    }
    EXPECT_EQ(Active(), route.screen) << trace;
    EXPECT_EQ(Visible(), std::vector<std::string>{route.screen}) << trace;
  }
}

TEST_F(NavigationTest, KeysWithoutAnActionDoNothingOnEveryScreen) {
  const std::vector<WPARAM> idle = {'A', VK_RETURN, VK_ESCAPE, VK_SPACE, VK_F6, VK_F12, VK_LEFT};
  for (const Route& route : kRoutes) {
    Start(true);
    PressAll(route.keys);
    std::string screen = route.screen;
    std::vector<WPARAM> keys = idle;
    // The function keys that do nothing on this screen.
    if (screen == "Form7") keys.insert(keys.end(), {VK_F1, VK_F2, VK_F3});
    if (screen != "Form6" && screen != "Form3" && screen != "Form7")
      keys.insert(keys.end(), {VK_F1, VK_F2, VK_F3, VK_F4});
    size_t before = activations_.size();
    for (WPARAM key : keys) Press(key);
    EXPECT_EQ(Active(), screen);
    EXPECT_EQ(activations_.size(), before) << screen;
  }
}

TEST_F(NavigationTest, ModifiersAreIgnored) {
  for (std::vector<WPARAM> held : {std::vector<WPARAM>{VK_SHIFT}, {VK_CONTROL}, {VK_SHIFT, VK_CONTROL}, {VK_MENU}}) {
    Start(true);
    for (WPARAM key : held) InjectKeyDown(key);
    Press(VK_F1);
    Press(VK_F2);
    for (WPARAM key : held) InjectKeyUp(key);
    PumpWaitingMessages();
    EXPECT_EQ(Active(), "Form7");
  }
}

TEST_F(NavigationTest, TheEngineMenuLoadsTheFuelMapAndTroubleCodesAfreshButKeepsTheDataMonitor) {
  PressAll({VK_F1, VK_F1, VK_F5, VK_F1, VK_F5});  // data monitor twice
  EXPECT_EQ(LoadCount("Form13"), 1);
  PressAll({VK_F2, VK_F5, VK_F2, VK_F5});  // fuel map monitor twice
  EXPECT_EQ(LoadCount("Form7"), 2);
  PressAll({VK_F4, VK_F5, VK_F4});  // trouble codes twice
  EXPECT_EQ(LoadCount("Form9"), 2);
  EXPECT_EQ(Active(), "Form9");
  // Going to the model list and back keeps the same fuel map monitor.
  PressAll({VK_F5, VK_F2, VK_F4, VK_F5});
  EXPECT_EQ(Active(), "Form7");
  EXPECT_EQ(LoadCount("Form7"), 3);
  EXPECT_EQ(LoadCount("Form16"), 1);
}

TEST_F(NavigationTest, TheEngineMenuDiscardsTheLogGraphAndTheSteeringScreen) {
  PressAll({VK_F4, VK_F5, VK_F3, VK_F5});  // log graph and rear-wheel steering loaded, then hidden
  EXPECT_TRUE(Loaded("Form2"));
  EXPECT_TRUE(Loaded("Form10"));
  PressAll({VK_F1, VK_F1});  // data monitor: the log graph goes
  EXPECT_FALSE(Loaded("Form2"));
  EXPECT_TRUE(Loaded("Form10"));
  PressAll({VK_F5, VK_F2});  // fuel map monitor: the steering screen goes
  EXPECT_FALSE(Loaded("Form10"));
  // Screens that were never loaded stay unloaded.
  Start(true);
  PressAll({VK_F1, VK_F1});
  EXPECT_EQ(Screen("Form2") ? LoadCount("Form2") : 0, 0);
  EXPECT_EQ(Active(), "Form13");
}

TEST_F(NavigationTest, TheEngineMenusExitShowsTheTopMenuOnlyOnce) {
  Press(VK_F1);
  activations_.clear();
  Press(VK_F5);
  EXPECT_EQ(activations_, std::vector<std::string>{"Form6"});
  EXPECT_FALSE(Screen("Form3")->visible());
  EXPECT_TRUE(Loaded("Form3"));
  // Every other step shows its target twice.
  Press(VK_F1);
  EXPECT_EQ(activations_, (std::vector<std::string>{"Form6", "Form3", "Form3"}));
}

TEST_F(NavigationTest, AHeldKeyRepeatsOnWhicheverScreenIsInFront) {
  InjectKeyDown(VK_F1);
  InjectKeyDown(VK_F1);  // an auto-repeat queued before the first is handled
  PumpWaitingMessages();
  InjectKeyUp(VK_F1);
  PumpWaitingMessages();
  EXPECT_EQ(Active(), "Form13");
}

TEST_F(NavigationTest, F5OnTheTopMenuEndsTheProgramWithScreensLoaded) {
  PressAll({VK_F2, VK_F5, VK_F1, VK_F1, VK_F5, VK_F5});  // all-wheel drive, data monitor, engine menu
  EXPECT_EQ(Active(), "Form6");
  EXPECT_TRUE(Loaded("Form1"));
  EXPECT_TRUE(Loaded("Form13"));
  EXPECT_TRUE(Loaded("Form3"));
  EXPECT_EQ(LoadedModuleCount(), 3u);  // the label control's, the panel instruments' and the meter's modules
  Press(VK_F5);
  auto& app = forms::Application::Get();
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.exitStatus(), 0);
  for (const char* name : {"Form6", "Form1", "Form13", "Form3"}) EXPECT_FALSE(Loaded(name)) << name;
  EXPECT_EQ(LoadedModuleCount(), 0u);  // every control released before its module went
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(NavigationTest, AnUnregisteredLabelModuleEndsTheProgramWithTheErrorReported) {
  Start(false);
  Press(VK_F1);  // the engine menu hosts no control
  EXPECT_EQ(Active(), "Form3");
  Press(VK_F5);
  testing::internal::CaptureStderr();
  Press(VK_F2);  // the all-wheel-drive screen hosts label controls
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("Form6.Form_KeyDown"), std::string::npos) << report;
  EXPECT_NE(report.find("Form1.Morlet2(0)"), std::string::npos) << report;
  EXPECT_NE(report.find("{44551F4B-54A5-11CF-996F-444553540000}"), std::string::npos) << report;
  auto& app = forms::Application::Get();
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.exitStatus(), 1);
  EXPECT_FALSE(Loaded("Form1"));
}

}  // namespace
