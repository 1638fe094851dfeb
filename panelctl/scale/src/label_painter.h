#pragma once
// Draws a scale's labels doing only the work that can reach the clip: a label
// whose box (bounded from its anchor and its longest possible text) misses
// the clip is never formatted; of one that meets it only the characters that
// can show are drawn, at the place the whole text puts them. Labels clear of
// every tick are kept until Finish: each text at each place is drawn once, and
// one text at one column on many neighbouring rows is drawn as the union of
// its rows. The pixels are those of drawing every label whole.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/number_format.h"
#include "gdi/device_context.h"
#include "gdi/font_engine.h"
#include "ink_cover.h"
#include "label_numbers.h"
#include "panelctl/scale/draw_scale.h"

namespace nivaro {

// How the labels' numbers are printed: "%*.*f" with these.
struct LabelFormat {
  int width = 0;
  int decimals = 0;
};

class LabelPainter {
 public:
  // `clip` is the rectangle the labels are clipped to; `ticks` a box (inclusive)
  // holding every pixel a tick or the base line may colour. Works on the
  // alignment the context holds; an unscaled raster context is bounded, any
  // other (a recording, a scaled mapping) gets every label whole.
  LabelPainter(gdi::DeviceContext& dc, const RECT& clip, const RECT& ticks, LabelFormat format, ScaleWork* work);

  // Where labels anchored at a point can show.
  enum class Reach {
    Hidden,     // nowhere: they cannot meet the clip
    Clear,      // only clear of the ticks: their order among the ticks changes no pixel
    NearTicks,  // perhaps on tick pixels (and every label of a context that is not bounded)
  };
  Reach ReachAt(POINT anchor) const;
  // The anchors whose labels may meet the clip, by their y (or x): [first, last]; every anchor when the
  // painter is not bounded.
  std::pair<int64_t, int64_t> AnchorsShowing(bool byY) const;
  // Whether only what can show is drawn (otherwise every label is drawn whole).
  bool Bounded() const { return bounded_; }
  // Draws the label of `number` at the anchor clipped to the rectangle. True
  // when it may have coloured pixels inside the tick box.
  bool Draw(POINT anchor, double number);
  // Draws the next `count` labels of `numbers`, all anchored at one Clear (or
  // Hidden) point: the pixels of drawing each of them.
  void DrawGroup(POINT anchor, int64_t count, LabelNumbers& numbers);
  // Draws the next `count` labels of `numbers` all anchored at one point, in
  // any order among themselves (as Draw does each): what they show together,
  // worked out from the digits of the numbers, not label by label. True when
  // they may have coloured pixels inside the tick box.
  // Pieces (left out of labels drawn before them when they show them too) are
  // told apart by pen and text.
  using PieceKeys = std::set<std::pair<int64_t, std::string>>;
  bool DrawMany(POINT anchor, int64_t count, LabelNumbers& numbers, const PieceKeys& drawnLater = {});
  // What the next `count` labels of `numbers` show at the anchor, as pieces.
  PieceKeys ShowsOf(POINT anchor, int64_t count, LabelNumbers numbers);
  // Draws the labels that may lie on the ticks, held since the last call: with
  // no tick drawn between them they may go in any order, each character once
  // for all its places (called before each tick is drawn).
  void DrawHeldLabels();
  // Calls `draw` before the held labels are drawn (what was drawn before them but is not yet drawn).
  void BeforeHeldLabels(std::function<void()> draw) { beforeHeld_ = std::move(draw); }
  // A box (inclusive) holding every visible pixel the held labels may ink; none when nothing is held.
  std::optional<RECT> HeldInk() const;
  // Leaves out the held labels: the next tick colours every pixel they may ink.
  void DropHeldLabels();
  // Draws the labels kept so far.
  void Finish();

 private:
  struct Box {
    int64_t left, top, right, bottom;  // right and bottom exclusive
  };
  // Runs of blanks and zeros are cut into pieces of this many characters at fixed places.
  static constexpr size_t kRunPiece = 64;
  static bool Meets(const Box& a, const Box& b);
  static Box Within(const Box& a, const Box& b);  // a cut to b (empty when they miss)
  static int64_t Area(const Box& a);
  static RECT RectOf(const Box& a);
  Box MostBox(int64_t x, int64_t y) const;
  size_t LongestBody() const;
  int64_t Advance(char c) const;
  bool DrawWhole(POINT anchor, double number);
  // Where the characters of the label of `number` at x go, and those [from, to) that can show.
  struct Placed {
    FixedText text;
    int64_t left = 0, blank = 0, zero = 0;
    std::vector<int64_t> bodyPen;  // from the body's start
    size_t from = 0, to = 0;
    int64_t Pen(size_t i) const;  // before character i
  };
  Placed PlaceAt(int64_t x, double number);
  Box InkOf(const Placed& p, int64_t y) const;
  Box InkOfText(int64_t left, int64_t top, std::string_view shown) const;
  // Characters drawn together from a pen.
  struct Piece {
    int64_t left;
    std::string shown;
  };
  // A placed label as pieces: its body, and its runs of blanks and zeros cut at fixed places.
  std::vector<Piece> PiecesOf(const Placed& placed) const;
  // The pieces of the label of `number` at column x.
  std::vector<Piece> PiecesFor(int64_t x, double number);
  Box InkOfPieces(const std::vector<Piece>& pieces, int64_t y) const;
  // The pieces the next `count` labels of `numbers`, all anchored at column x, show together.
  std::vector<Piece> SpreadOf(int64_t x, int64_t count, LabelNumbers& numbers);
  // The pieces labels of one stretch of numbers (one sign, one length of text) show together.
  void AddStretchPieces(int64_t x, int64_t first, int64_t step, int exponent, int64_t count,
                        std::vector<Piece>& pieces);
  // How labels of the sign of `number` and its length of text place their characters at column x.
  const Placed& LayoutOf(int64_t x, float number, size_t length);
  // Keeps (clear of the ticks) or holds (perhaps on them) pieces of labels at row y whose ink lies in `ink`.
  bool Place(const std::vector<Piece>& pieces, const Box& ink, int64_t y, const Box& bound);
  struct Kept;
  using KeptPieces = std::unordered_map<std::string, Kept>;  // by place and text
  // Keeps pieces of labels at row y in `into`: where it kept them.
  std::vector<Kept*> KeepIn(KeptPieces& into, const std::vector<Piece>& pieces, int64_t y);
  // Keeps pieces of clear labels at row y, until Finish.
  void Keep(const std::vector<Piece>& pieces, int64_t y);
  // Characters by pen and character, each with its rows: each drawn once for all its places inside `area`.
  using CharacterRows = std::map<std::pair<int64_t, char>, std::vector<int64_t>>;
  void DrawCharacters(CharacterRows& rowsOf, const Box& area, const RECT& clip);
  bool FiniteLabelsLookAlike(POINT anchor) const;
  void DrawText(int64_t left, int64_t y, const std::string& shown, const RECT& clip);
  void DrawUncovered(int64_t left, int64_t y, const std::string& shown);
  int64_t AnchorToTop() const;
  enum class Shift { Down, Right };
  void DrawShifted(int64_t left, int64_t y, std::span<const int64_t> places, Shift shift, const std::string& shown,
                   const Box& area);
  InkCover& Cover();

  gdi::DeviceContext& dc_;
  RECT clip_;
  Box visible_{};
  Box ticks_{};
  LabelFormat format_;
  size_t mostCharacters_ = 0;  // the longest text a number can print
  ScaleWork* work_;
  bool bounded_ = false;
  uint32_t align_ = 0;
  std::shared_ptr<const gdi::RealizedFont> font_;
  int64_t advance_[128] = {};
  int64_t mostAdvance_ = 0, inkLeft_ = 0, inkRight_ = 0, inkTop_ = 0, inkBottom_ = 0;
  Box glyphInk_[128] = {};        // where each label character may ink, from its pen and the text's top
  bool textHasLines_ = false;     // an underline or strike-out line
  bool tabular_ = false;          // the ten digits advance alike: a digit place stands at one pen in a layout
  bool keptBesideTicks_ = false;  // large labels on the ticks were kept too, for their pixels off the ticks' box
  struct Kept {
    int64_t left;
    std::string shown;
    std::vector<int64_t> rows;
  };
  KeptPieces kept_;  // clear labels
  // Labels that may lie on the ticks, drawn since the last tick and held till the next: drawing all of them
  // in any order shows what drawing them in order shows.
  KeptPieces onTicks_;  // the parts on the ticks' box of large labels
  KeptPieces whole_;    // the others, whole
  void Hold(KeptPieces& held, const std::vector<Piece>& pieces, int64_t y);
  std::function<void()> beforeHeld_;
  void DrawHeld(KeptPieces& held, const Box& area, const RECT& clip);
  std::optional<std::vector<Kept*>> lastKept_;  // where the last Draw kept its label's pieces
  std::optional<InkCover> cover_;               // what the clear labels drawn so far inked
  std::optional<std::vector<Kept*>> alike_;     // what every finite label at alikeColumn_ shows
  int32_t alikeColumn_ = 0;
  std::optional<std::pair<int64_t, std::vector<Piece>>> alikePieces_;  // every finite label's at a column
  std::map<std::tuple<int64_t, bool, size_t>, Placed> layouts_;        // by column, sign and length of text
  struct LastPieces {
    int64_t column;
    uint64_t bits;  // of the number
    std::vector<Piece> pieces;
  };
  std::optional<LastPieces> lastPieces_;
};

}  // namespace nivaro
