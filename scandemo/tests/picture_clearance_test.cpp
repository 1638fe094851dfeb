// The diagrams of the all-wheel-drive and rear-wheel-steering screens keep
// their lines, boxes and notes clear of the labels and controls placed on
// them: under each one the picture shows nothing but its plain ground.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "embedded_pictures.h"
#include "forms/twips.h"
#include "gdi/image_io.h"
#include "screens.h"

namespace {

struct Placed {
  std::string what;
  RECT box;
};

// Every label with a text of its own and every hosted control, in pixels.
std::vector<Placed> ThingsOn(const forms::FormDefinition& form) {
  std::vector<Placed> placed;
  auto box = [](int32_t left, int32_t top, int32_t width, int32_t height) {
    return RECT{forms::TwipsToPixels(left), forms::TwipsToPixels(top), forms::TwipsToPixels(left + width),
                forms::TwipsToPixels(top + height)};
  };
  for (const forms::Item& item : form.items) {
    if (const auto* label = std::get_if<forms::Label>(&item); label && label->text != label->name)
      placed.push_back({std::string(label->name) + "(" + std::to_string(label->index) + ") " + std::string(label->text),
                        box(label->left, label->top, label->width, label->height)});
    if (const auto* control = std::get_if<forms::HostedControl>(&item))
      placed.push_back({std::string(control->name) + "(" + std::to_string(control->index) + ")",
                        box(control->left, control->top, control->width, control->height)});
  }
  return placed;
}

template <class Screen>
void ExpectClearDiagram(RECT diagram) {
  Screen screen;
  const forms::FormDefinition& form = screen.definition();
  auto picture = gdi::DecodeBmp(scandemo::EmbeddedPicture(form.background));
  ASSERT_TRUE(picture) << form.background;
  for (const Placed& thing : ThingsOn(form)) {
    RECT r{std::max(thing.box.left, diagram.left), std::max(thing.box.top, diagram.top),
           std::min(thing.box.right, diagram.right), std::min(thing.box.bottom, diagram.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) continue;
    std::set<gdi::Pixel> colours;
    int firstX = -1, firstY = -1;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (colours.insert(picture->at(x, y)).second && colours.size() == 2) firstX = x, firstY = y;
    EXPECT_EQ(colours.size(), 1u) << form.name << " " << thing.what << " lies over a drawn line or note, first at ("
                                  << firstX << ", " << firstY << ")";
  }
}

TEST(PictureClearance, TheDiagramsKeepClearOfWhatStandsOnThem) {
  ExpectClearDiagram<scandemo::Form1>(RECT{45, 45, 408, 510});
  ExpectClearDiagram<scandemo::Form10>(RECT{42, 68, 400, 428});
}

}  // namespace
