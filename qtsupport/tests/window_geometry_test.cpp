// Twips on real widgets: pixels at the widget's screen DPI, saturating at
// the 32-bit range; child controls placed in twips; and the outer (frame)
// geometry of a shown top-level window, which counts the frame the window
// system adds.
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <limits>

#include "qtsupport/tests/qt_test_environment.h"
#include "qtsupport/window_geometry.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// A shown top-level window, its frame known.
class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QSize FrameExtra() const { return window.frameGeometry().size() - window.geometry().size(); }

    QWidget window;
};

TEST(Px, ConvertsAtTheScreensDpiAndSaturates) {
    QWidget widget;
    const double dpi = WindowDpi(&widget);
    ASSERT_GT(dpi, 0);
    const struct {
        int64_t twips;
        int pixels;
    } rows[] = {
        {0, 0},
        {1440, int(std::lround(dpi))},
        {-1440, -int(std::lround(dpi))},
        {14400, int(std::lround(10 * dpi))},
        {kInt64Max, kInt32Max},
        {kInt64Min, kInt32Min},
        {int64_t(kInt32Max) * 1440, kInt32Max},
    };
    for (const auto& r : rows) EXPECT_EQ(Px(&widget, r.twips), r.pixels) << r.twips << " twips";
    EXPECT_EQ(Twips(&widget, kInt64Max), kInt32Max);
    EXPECT_EQ(Twips(&widget, kInt64Min), kInt32Min);
    EXPECT_EQ(Twips(&widget, int64_t(std::lround(dpi))), 1440);
}

TEST(Px, WithoutAWidgetCountsNinetySixDpi) {
    EXPECT_EQ(WindowDpi(nullptr), 96.0);
    EXPECT_EQ(Px(nullptr, 1440), 96);
    EXPECT_EQ(Twips(nullptr, 96), 1440);
}

TEST(PlaceTwips, PlacesInTwipsAndNeverMakesANegativeSize) {
    QWidget parent;
    auto* control = new QWidget(&parent);
    PlaceTwips(control, 150, 300, 1440, 720);
    EXPECT_EQ(control->geometry(),
              QRect(Px(control, 150), Px(control, 300), Px(control, 1440), Px(control, 720)));
    const TwipsRect back = ControlTwips(control);
    // One pixel is at most 15 twips at 96 DPI or more.
    EXPECT_NEAR(back.left, 150, 15);
    EXPECT_NEAR(back.top, 300, 15);
    EXPECT_NEAR(back.width, 1440, 15);
    EXPECT_NEAR(back.height, 720, 15);

    PlaceTwips(control, 0, 0, -1440, kInt32Min);
    EXPECT_EQ(control->width(), 0);
    EXPECT_EQ(control->height(), 0);
}

TEST_F(ShownWindow, OuterSizeCountsTheFrame) {
    SetOuterSizeTwips(&window, 7200, 4320);
    const QSize extra = FrameExtra();
    EXPECT_EQ(window.frameGeometry().size(), QSize(Px(&window, 7200), Px(&window, 4320)));
    EXPECT_EQ(window.size(), QSize(Px(&window, 7200), Px(&window, 4320)) - extra);
    const TwipsRect outer = OuterTwips(&window);
    EXPECT_NEAR(outer.width, 7200, 15);
    EXPECT_NEAR(outer.height, 4320, 15);
}

TEST_F(ShownWindow, AnOuterSizeSmallerThanTheFrameLeavesOnePixel) {
    SetOuterSizeTwips(&window, 0, -1440);
    EXPECT_EQ(window.size(), QSize(1, 1));
}

TEST_F(ShownWindow, MovePlacesTheFramesCornerAndKeepsFarPositionsInRange) {
    MoveOuterTwips(&window, 1500, 3000);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(Px(&window, 1500), Px(&window, 3000)));
    const TwipsRect outer = OuterTwips(&window);
    EXPECT_NEAR(outer.left, 1500, 15);
    EXPECT_NEAR(outer.top, 3000, 15);

    // X11 takes 16-bit coordinates: far-off positions stop short of
    // wrapping round to the other side.
    MoveOuterTwips(&window, kInt32Max, kInt32Min);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(30000, -30000));
}

TEST_F(ShownWindow, SetOuterTwipsMovesAndSizes) {
    SetOuterTwips(&window, TwipsRect{1500, 1500, 6000, 3000});
    EXPECT_EQ(window.frameGeometry(),
              QRect(Px(&window, 1500), Px(&window, 1500), Px(&window, 6000), Px(&window, 3000)));
}

TEST_F(ShownWindow, OuterMinimumSizeIsHeldAsAnInnerSize) {
    SetOuterMinimumSizeTwips(&window, 3000, 1500);
    EXPECT_EQ(window.minimumSize(), QSize(Px(&window, 3000), Px(&window, 1500)) - FrameExtra());
    // Less than the frame itself: no minimum at all rather than a negative one.
    SetOuterMinimumSizeTwips(&window, 0, 0);
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));
}

}  // namespace
