// The loop's idle work: once nothing is waiting, before it waits for input,
// the loop makes ready the pixel memory blocks the next screen will take.
#include <gtest/gtest.h>

#include "gdi/pixel_memory.h"
#include "window_test_fixture.h"

namespace {

class IdleWork : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    gdi::KeepPixelBlocksReady(2);
  }
  void TearDown() override {
    gdi::KeepPixelBlocksReady(0);
    WindowTest::TearDown();
  }
};

TEST_F(IdleWork, BlocksAreMadeReadyOnlyOnceNothingIsWaiting) {
  int readyWhenWaiting = -1;
  display().QueueInput([&] {
    readyWhenWaiting = gdi::ReadyPixelBlockCount();
    PostQuitMessage(0);
  });
  PostMessage(HWND(), WM_USER, 0, 0);
  MSG msg;
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);  // a message was waiting: taken without idle work
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(gdi::ReadyPixelBlockCount(), 0);
  EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), 0);  // nothing waiting: idle work, then the wait
  EXPECT_EQ(readyWhenWaiting, 2);

  gdi::KeepPixelBlocksReady(3);
  PostMessage(HWND(), WM_USER, 0, 0);
  PumpWaitingMessages();  // handles what waits and never waits: no idle work
  EXPECT_EQ(gdi::ReadyPixelBlockCount(), 2);
}

}  // namespace
