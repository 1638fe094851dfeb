/*
 * Checks the fixture's message box. A key press queued on the headless display before each call
 * decides which button is returned. Every box shown is recorded with its text, caption and answer.
 * With no queued input, the box returns 0 at once. SetUp clears the record after the base fixture
 * is ready, so each test counts from zero.
 */
#include "user/message_box.h"

#include <gtest/gtest.h>

#include "base/codepage.h"
#include "dialog_test_fixture.h"
#include "user/input.h"
#include "user/virtual_keys.h"

class MessageBoxTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ClearMessageBoxes();
  }
};

TEST_F(MessageBoxTest, TheAnswerComesFromTheKeyPressedAndEveryBoxIsJournalled) {
  std::string text = Utf8ToCp932("プロパティの値が正しくありません");
  struct Case {
    UINT type;
    WPARAM key;
    int answer;
  } cases[] = {
      {MB_OK | MB_ICONEXCLAMATION, VK_RETURN, IDOK},
      {MB_OK, VK_ESCAPE, IDOK},  // no Cancel: Escape still closes it
      {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
      {MB_YESNO, 'N', IDNO},  // the mnemonic of "いいえ(&N)"
      {MB_YESNO, VK_RETURN, IDYES},
  };
  for (const Case& c : cases) {
    // The lambda captures c by reference. The expected answer shows the queued keys are used
    // during this MessageBox call, before the loop moves on.
    display().QueueInput([&] {
      InjectKeyDown(c.key);
      InjectKeyUp(c.key);
    });
    EXPECT_EQ(MessageBox(HWND(), text, "DyLevel", c.type), c.answer) << c.type << " " << c.key;
  }
  // Five cases give five records, in call order. So index 2 is the MB_OKCANCEL box answered with
  // Escape.
  ASSERT_EQ(RecordedMessageBoxes().size(), 5u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, text);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "DyLevel");
  EXPECT_EQ(RecordedMessageBoxes()[2].answer, IDCANCEL);
}

TEST_F(MessageBoxTest, WithNobodyToAnswerItReturnsAtOnce) {
  EXPECT_EQ(MessageBox(HWND(), "text", "caption", MB_OK), 0);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].answer, 0);
}
