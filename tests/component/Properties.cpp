// The component's properties: initial values, rejected values, the change protocol of every
// setter, Barcode and Data, Locked, the text font, assignment and the picture control's lifetime.
#include "tests/component/Fixtures.h"

#include "barcode/core/pCommon1D.h"
#include "platform/Image.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

namespace stavora {
namespace {

using test::clBlue;
using test::TDigitsBarcode;
using test::TRecordingBarcode;

// A bare TBarcode1D with no image and no text: nothing has been drawn, so LockedRect is empty and
// Verified is false. The Version string is compared exactly, so any change to it must be made here
// as well.
TEST(BarcodeProperties, StartWithTheirInitialValues) {
    TBarcode1D b;
    EXPECT_EQ(b.Image(), nullptr);
    EXPECT_EQ(b.Data(), "");
    EXPECT_EQ(b.Barcode(), u"");
    EXPECT_EQ(b.BarcodeText().Encoding, beUnicode);
    EXPECT_EQ(b.Module(), 1);
    EXPECT_EQ(b.Height(), 90);
    EXPECT_EQ(b.BarColor(), clBlack);
    EXPECT_EQ(b.SpaceColor(), clWhite);
    EXPECT_EQ(b.Orientation(), boLeftRight);
    EXPECT_FALSE(b.Stretch());
    EXPECT_TRUE(b.StretchTextHeight());
    EXPECT_EQ(b.LeftMargin(), 0);
    EXPECT_EQ(b.TopMargin(), 0);
    EXPECT_EQ(b.BarcodeWidth(), 0);
    EXPECT_EQ(b.BarcodeHeight(), 0);
    EXPECT_EQ(b.DisplayText(), dtNone);
    EXPECT_EQ(b.TextPosition(), tpBottomIn);
    EXPECT_EQ(b.TextAlignment(), taCenter);
    EXPECT_EQ(b.TextFont().Color(), clBlack);
    EXPECT_EQ(b.TextVSpacing(), 0);
    EXPECT_FALSE(b.Locked());
    EXPECT_DOUBLE_EQ(b.Ratio(), 2.0);
    EXPECT_TRUE(b.AutoCheckDigit());
    EXPECT_EQ(b.TextCSpacing(), 1);
    EXPECT_EQ(b.TextHSpacing(), 1);
    EXPECT_EQ(b.ExtraFontSize(), 0);
    EXPECT_TRUE(b.LockedRect().IsEmpty());
    EXPECT_FALSE(b.Verified());
    EXPECT_EQ(TBarcode1D::Version(), u"8.0.1.2090(R)");
    EXPECT_EQ(b.ClassName(), "TBarcode1D");
}

// Each rejected setter must throw EBarcode1DError with the fixed message and leave the log empty.
// The old values must survive all six attempts. The barcode and image are set first so that a
// wrongly accepted value would have a drawn symbol to erase and redraw.
TEST(BarcodeProperties, RejectInvalidValuesAndKeepTheOldOne) {
    TImage image;
    TRecordingBarcode b;
    b.SetBarcode(u"12");
    b.SetImage(&image);
    // NaN is listed beside the negative values because every ordered comparison with NaN is false,
    // so a plain "value < 0" test would let it through.
    const double naN = std::numeric_limits<double>::quiet_NaN();
    // The Name of each case goes into SCOPED_TRACE, so a failure names the setter and value that
    // broke.
    const struct {
        const char* Name;
        std::function<void()> Set;
    } cases[] = {
        {"Module 0", [&] { b.SetModule(0); }},
        {"Module -3", [&] { b.SetModule(-3); }},
        {"Height -1", [&] { b.SetHeight(-1); }},
        {"Ratio -0.5", [&] { b.SetRatio(-0.5); }},
        {"Ratio NaN", [&] { b.SetRatio(naN); }},
        {"Ratio infinite", [&] { b.SetRatio(std::numeric_limits<double>::infinity()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The log is cleared per case, so the empty-log check covers only the attempt just made.
        b.Log.clear();
        try {
            c.Set();
            // Reached only when Set returned normally instead of throwing.
            ADD_FAILURE() << "no exception";
        } catch (const EBarcode1DError& e) {
            EXPECT_STREQ(e.what(), "Invalid property value");
        }
        EXPECT_EQ(b.Joined(), "") << "a rejected value must not erase or redraw";
    }
    // These are the initial values from StartWithTheirInitialValues, unchanged after every
    // rejection.
    EXPECT_EQ(b.Module(), 1);
    EXPECT_EQ(b.Height(), 90);
    EXPECT_DOUBLE_EQ(b.Ratio(), 2.0);

    // Zero is accepted for Height, while Module 0 is rejected above, so the two ranges differ at
    // their lower bound.
    b.SetHeight(0); // a zero bar height is allowed
    EXPECT_EQ(b.Height(), 0);
}

// One row per setter: the calls and states it must produce (see TRecordingBarcode), with a
// symbol already drawn into an image and a valid barcode.
struct ProtocolCase {
    // Becomes the generated test name, so it must be unique and contain only letters, digits or
    // underscores.
    const char* Name;
    // The setter call under test; it runs twice when RepeatDoesNothing is set.
    std::function<void(TRecordingBarcode&)> Change;
    // The joined log that the first Change must produce, compared as a whole string.
    const char* Expected;
    // Runs after the image is attached and before the start-state asserts, so the setup it adds
    // must still leave a drawn, verified symbol.
    std::function<void(TRecordingBarcode&)> Prepare = nullptr;
    // Set to false only for the TextFont row, which is exempt from the equal-value check.
    bool RepeatDoesNothing = true;
};

class ChangeProtocol : public testing::TestWithParam<ProtocolCase> {};

// The start state is a 300 x 150 image, bar height 20 and text "123", so a symbol is drawn and
// verified before the change. The asserts make sure each Expected log is measured from that state.
// The second Change applies the same value and must log nothing.
TEST_P(ChangeProtocol, ErasesCallsHooksStoresAndAnnounces) {
    const ProtocolCase& c = GetParam();
    TImage image;
    image.SetBounds(300, 150);
    TRecordingBarcode b;
    b.SetHeight(20);
    b.SetBarcode(u"123");
    b.SetImage(&image);
    if (c.Prepare) c.Prepare(b);
    ASSERT_FALSE(b.LockedRect().IsEmpty());
    ASSERT_TRUE(b.Verified());

    b.Log.clear();
    c.Change(b);
    EXPECT_EQ(b.Joined(), c.Expected);

    if (c.RepeatDoesNothing) {
        b.Log.clear();
        c.Change(b);
        EXPECT_EQ(b.Joined(), "") << "an equal value must do nothing";
    }
}

// Shared by Module, Orientation, Stretch, StretchTextHeight, both margins, BarcodeHeight, Ratio
// and BarcodeWidth with Stretch on. The last is also the ImageChange log.
const char* const EraseStoreChange = "n-V";
// Shared by the text-layout setters and by a change made directly on the component's font.
const char* const TextOption = "C- H n-V";
// Shared by AutoCheckDigit, Barcode and Data. It is the same log
// BarcodeAndDataShareOneStoreAndSwitchTheEncoding expects at each encoding switch.
const char* const BarcodeChange = "C- H N-v O";

// Height differs from the text options only in its first entry. The colours log without the
// leading entries, matching the in-place redraw seen in
// EraseFillsTheOldRectangleWithTheCanvasBrush. BarcodeWidth logs nothing at all unless Prepare
// turns Stretch on.
INSTANTIATE_TEST_SUITE_P(
    EverySetter, ChangeProtocol,
    testing::Values(
        ProtocolCase{"Module", [](auto& b) { b.SetModule(2); }, EraseStoreChange},
        ProtocolCase{"Height", [](auto& b) { b.SetHeight(30); }, "C+ H n-V"},
        ProtocolCase{"BarColor", [](auto& b) { b.SetBarColor(clRed); }, "n+V"},
        ProtocolCase{"SpaceColor", [](auto& b) { b.SetSpaceColor(clRed); }, "n+V"},
        ProtocolCase{"Orientation", [](auto& b) { b.SetOrientation(boBottomTop); }, EraseStoreChange},
        ProtocolCase{"Stretch", [](auto& b) { b.SetStretch(true); }, EraseStoreChange},
        ProtocolCase{"StretchTextHeight", [](auto& b) { b.SetStretchTextHeight(false); }, EraseStoreChange},
        ProtocolCase{"LeftMargin", [](auto& b) { b.SetLeftMargin(5); }, EraseStoreChange},
        ProtocolCase{"TopMargin", [](auto& b) { b.SetTopMargin(5); }, EraseStoreChange},
        ProtocolCase{"BarcodeHeight", [](auto& b) { b.SetBarcodeHeight(30); }, EraseStoreChange},
        ProtocolCase{"BarcodeWidthWithoutStretch", [](auto& b) { b.SetBarcodeWidth(50); }, ""},
        ProtocolCase{"BarcodeWidthWithStretch", [](auto& b) { b.SetBarcodeWidth(50); }, EraseStoreChange,
                     [](auto& b) { b.SetStretch(true); }},
        ProtocolCase{"DisplayText", [](auto& b) { b.SetDisplayText(dtBarcode); }, TextOption},
        ProtocolCase{"TextPosition", [](auto& b) { b.SetTextPosition(tpTopOut); }, TextOption},
        ProtocolCase{"TextAlignment", [](auto& b) { b.SetTextAlignment(taRight); }, TextOption},
        ProtocolCase{"TextVSpacing", [](auto& b) { b.SetTextVSpacing(3); }, TextOption},
        ProtocolCase{"TextCSpacing", [](auto& b) { b.SetTextCSpacing(3); }, TextOption},
        ProtocolCase{"TextHSpacing", [](auto& b) { b.SetTextHSpacing(3); }, TextOption},
        ProtocolCase{"ExtraFontSize", [](auto& b) { b.SetExtraFontSize(6); }, TextOption},
        ProtocolCase{"Ratio", [](auto& b) { b.SetRatio(3.0); }, EraseStoreChange},
        ProtocolCase{"AutoCheckDigit", [](auto& b) { b.SetAutoCheckDigit(false); }, BarcodeChange},
        ProtocolCase{"Barcode", [](auto& b) { b.SetBarcode(u"4567"); }, BarcodeChange},
        ProtocolCase{"Data", [](auto& b) { b.SetData("4567"); }, BarcodeChange},
        // The setter's own steps around the font's change notification: the symbol is drawn twice.
        ProtocolCase{"TextFont",
                     [](auto& b) {
                         // A separate font object with size 14. SetTextFont copies its attributes
                         // rather than keeping the object (see FontCopiesAttributesNotTheObject).
                         TFont f;
                         f.SetSize(14);
                         b.SetTextFont(f);
                     },
                     "C- C- H n-V H n+V", nullptr, false},
        // A change made on the font itself.
        ProtocolCase{"TextFontAttribute", [](auto& b) { b.TextFont().SetSize(14); }, TextOption}),
    [](const testing::TestParamInfo<ProtocolCase>& i) { return std::string(i.param.Name); });

// "12" plus its check digit gives 10 modules. At module 2 these span 20 pixels, and the bar height
// 20 also doubles to 40, giving Rect(0, 0, 20, 40).
TEST(BarcodeProperties, EraseFillsTheOldRectangleWithTheCanvasBrush) {
    TImage image;
    image.SetBounds(100, 60);
    TDigitsBarcode b;
    b.SetHeight(20);
    b.SetModule(2);
    b.SetBarcode(u"12"); // with its check digit 3 digits: 10 modules
    b.SetImage(&image);
    EXPECT_EQ(b.LockedRect(), Rect(0, 0, 20, 40));

    // The erase paints with the brush the image canvas holds; red makes it visible.
    image.Canvas().Brush.Color = clRed;
    b.SetBarColor(clBlue); // a colour change redraws in place, no erase
    // (19, 39) is the last bar pixel of the wide symbol, now blue. (4, 5) is a space still in its
    // default white. No red appears, so the colour change did not erase.
    EXPECT_EQ(image.Bitmap().Pixel(19, 39), clBlue);
    EXPECT_EQ(image.Bitmap().Pixel(4, 5), clWhite);

    b.SetModule(1); // erase (0,0)-(20,40), then draw 10 x 20
    EXPECT_EQ(b.LockedRect(), Rect(0, 0, 10, 20));
    // The new 10 x 20 symbol is drawn over the erased area; its first and last bar pixels are
    // blue.
    EXPECT_EQ(image.Bitmap().Pixel(0, 0), clBlue);
    EXPECT_EQ(image.Bitmap().Pixel(9, 19), clBlue);
    // (10, 0) and (19, 39) lie inside the old 20 x 40 rectangle but outside the new 10 x 20 one,
    // so they show the red erase.
    EXPECT_EQ(image.Bitmap().Pixel(10, 0), clRed);
    EXPECT_EQ(image.Bitmap().Pixel(19, 39), clRed);
    // (20, 40) is just past the old rectangle's right and bottom edges, so the erase left it
    // white.
    EXPECT_EQ(image.Bitmap().Pixel(20, 40), clWhite);
}

// Only one string is stored, and its Encoding says whether it is bytes or text. Each accessor
// returns empty while the store holds the other encoding.
TEST(BarcodeProperties, BarcodeAndDataShareOneStoreAndSwitchTheEncoding) {
    TRecordingBarcode b;
    // The char codes 65 and 66 are "AB", given as bytes through SetData.
    b.SetData(std::string{char(65), char(66)});
    EXPECT_EQ(b.BarcodeText().Encoding, beBytes);
    EXPECT_EQ(b.Data(), "AB");
    EXPECT_EQ(b.Barcode(), u"");

    // The same characters as text still switch to text and announce the change.
    b.Log.clear();
    b.SetBarcode(u"AB");
    // Equal characters still count as a change, because the encoding differs.
    EXPECT_EQ(b.Joined(), "C- H N-v O");
    EXPECT_EQ(b.BarcodeText().Encoding, beUnicode);
    EXPECT_EQ(b.Barcode(), u"AB");
    EXPECT_EQ(b.Data(), "");

    // And back: the same bytes while holding text switch again.
    b.Log.clear();
    b.SetData("AB");
    EXPECT_EQ(b.Joined(), "C- H N-v O");
    b.Log.clear();
    // Same bytes and same encoding a second time: nothing is erased, drawn or announced.
    b.SetData("AB");
    EXPECT_EQ(b.Joined(), "");

    // Bytes above 127 are kept one character per byte.
    b.SetData(std::string{char(200), char(0), char(255)});
    // Each byte becomes the char16_t of its unsigned value, so char(200) gives 200 even where char
    // is signed.
    EXPECT_EQ(b.BarcodeText().Barcode, (String{char16_t(200), char16_t(0), char16_t(255)}));
    EXPECT_EQ(b.Data(), (std::string{char(200), char(0), char(255)}));
}

// Without an image the colour setters only store the value. With an image the ChangeProtocol
// colour rows do log.
TEST(BarcodeProperties, ColourChangesWithoutImageAnnounceNothing) {
    TDigitsBarcode b;
    int changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    b.SetBarColor(clRed);
    b.SetSpaceColor(clBlue);
    EXPECT_EQ(b.BarColor(), clRed);
    EXPECT_EQ(b.SpaceColor(), clBlue);
    EXPECT_EQ(changes, 0);
}

TEST(BarcodeProperties, LockedKeepsTheImageUntilUnlocked) {
    TImage image;
    image.SetBounds(100, 60);
    TRecordingBarcode b;
    b.SetHeight(20);
    b.SetModule(2);
    b.SetBarcode(u"12");
    b.SetImage(&image);
    // Module 2 with "12" plus check digit: 10 modules, 20 wide, and bar height 20 doubled to 40.
    const TRect wide = Rect(0, 0, 20, 40);
    ASSERT_EQ(b.LockedRect(), wide);

    b.Log.clear();
    // Only the flag is stored; nothing is erased or redrawn.
    b.SetLocked(true);
    EXPECT_EQ(b.Joined(), "") << "locking only stores";

    b.SetModule(1);
    b.SetBarcode(u"4"); // still announced while locked
    // While locked, both changes are still logged, but LockedRect below keeps the old size.
    EXPECT_EQ(b.Joined(), "n+V C+ H N+v O");
    EXPECT_EQ(b.LockedRect(), wide);
    // The old symbol's bottom-right bar pixel is still in the image.
    EXPECT_EQ(image.Bitmap().Pixel(19, 39), clBlack) << "the old symbol stays";

    b.SetLocked(false); // erases the old rectangle, draws the new symbol ("4" + check 4: 7 modules)
    // 7 modules at module 1 give width 7, and the bar height is 20.
    EXPECT_EQ(b.LockedRect(), Rect(0, 0, 7, 20));
    // (19, 39) lay only inside the old 20 x 40 symbol, so unlocking erased it with the canvas's
    // default brush.
    EXPECT_EQ(image.Bitmap().Pixel(19, 39), clWhite);
    // (6, 19) is the last column and bottom row of the new 7 x 20 symbol, a bar.
    EXPECT_EQ(image.Bitmap().Pixel(6, 19), clBlack);
    EXPECT_TRUE(b.Verified());

    // Draw while locked also removes the previous symbol first.
    b.SetLocked(true);
    b.SetModule(3);
    EXPECT_TRUE(b.Draw());
    // Draw works while locked and updates LockedRect: 7 modules times 3 is 21, and 20 times 3 is
    // 60.
    EXPECT_EQ(b.LockedRect(), Rect(0, 0, 21, 60));
    b.SetModule(1);
    image.Canvas().Brush.Color = clRed;
    EXPECT_TRUE(b.Draw());
    // (20, 59) belongs only to the 21 x 60 symbol, so red there shows Draw erased it before
    // drawing the 7 x 20 one.
    EXPECT_EQ(image.Bitmap().Pixel(20, 59), clRed);
}

// Between BeginLoading and Loaded the setters log and the database hook fires, but nothing is
// drawn and OnChange does not run. Loaded then draws: 10 modules times 2 gives 20, and the default
// height 90 times 2 gives 180.
TEST(BarcodeProperties, LoadingDefersDrawingAndOnChange) {
    TImage image;
    TRecordingBarcode b;
    int database = 0;
    b.FOnChangeToUpdateDatabase = [&](TComponent*) { ++database; };
    b.BeginLoading();
    b.SetImage(&image);
    b.SetBarcode(u"12");
    b.SetModule(2);
    EXPECT_EQ(b.Joined(), "n-v C- H N-v n-v") << "no OnChange while loading";
    EXPECT_EQ(database, 1) << "the data-bound notification still runs";
    EXPECT_TRUE(b.LockedRect().IsEmpty()) << "nothing drawn";
    // Clear reports false because there is nothing drawn to erase.
    EXPECT_FALSE(b.Clear(true));

    b.Loaded();
    EXPECT_FALSE(b.Loading());
    EXPECT_EQ(b.LockedRect(), Rect(0, 0, 20, 180));
}

TEST(BarcodeProperties, SettingTheSameFontObjectDoesNothing) {
    TImage image;
    TRecordingBarcode b;
    b.SetBarcode(u"1");
    b.SetImage(&image);
    b.Log.clear();
    // Passing the component's own font object changes nothing, so nothing is logged.
    b.SetTextFont(b.TextFont());
    EXPECT_EQ(b.Joined(), "");
}

TEST(BarcodeProperties, FontCopiesAttributesNotTheObject) {
    TDigitsBarcode b;
    TFont f;
    f.SetName(u"DejaVu Sans");
    f.SetSize(11);
    f.SetColor(clRed);
    f.SetStyle(TFontStyles{}.Include(fsBold));
    b.SetTextFont(f);
    EXPECT_TRUE(b.TextFont().SameAttributes(f));
    // Different addresses: the component keeps its own font object.
    EXPECT_NE(&b.TextFont(), &f);
    f.SetSize(20); // the caller's font stays the caller's
    // A later change to the caller's font does not reach the component.
    EXPECT_EQ(b.TextFont().Size(), 11);
}

TEST(BarcodeProperties, ImageChangeErasesFromTheOldImageAndDrawsIntoTheNew) {
    TImage first, second;
    first.SetBounds(60, 40);
    second.SetBounds(60, 40);
    TRecordingBarcode b;
    b.SetHeight(10);
    b.SetBarcode(u"1");
    b.SetImage(&first);
    // The symbol starts with a bar at (0, 0).
    EXPECT_EQ(first.Bitmap().Pixel(0, 0), clBlack);

    b.Log.clear();
    b.SetImage(&second);
    // Moving to a new image logs once, erases the old image and draws into the new one.
    EXPECT_EQ(b.Joined(), "n-V");
    EXPECT_EQ(first.Bitmap().Pixel(0, 0), clWhite);
    EXPECT_EQ(second.Bitmap().Pixel(0, 0), clBlack);

    b.SetImage(nullptr);
    // A null image erases the symbol from the current image and empties LockedRect.
    EXPECT_EQ(second.Bitmap().Pixel(0, 0), clWhite);
    EXPECT_TRUE(b.LockedRect().IsEmpty());
}

// Destroying the image must clear the component's reference and its drawn rectangle. Destroying
// the component must erase its symbol from an image that outlives it.
TEST(BarcodeProperties, ADestroyedImageLeavesNoDanglingReference) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    {
        TImage image;
        b.SetImage(&image);
        ASSERT_FALSE(b.LockedRect().IsEmpty());
    }
    EXPECT_EQ(b.Image(), nullptr);
    EXPECT_TRUE(b.LockedRect().IsEmpty());
    b.SetModule(2); // would draw into freed memory with a stale pointer
    // With no image left, Draw reports false.
    EXPECT_TRUE(b.Draw() == false);

    // The other way round: the component goes first, the image lives on.
    TImage image;
    {
        TDigitsBarcode shortLived;
        shortLived.SetBarcode(u"1");
        shortLived.SetImage(&image);
        // The short-lived component drew its first bar at (0, 0).
        EXPECT_EQ(image.Bitmap().Pixel(0, 0), clBlack);
    }
    EXPECT_EQ(image.Bitmap().Pixel(0, 0), clWhite) << "the destructor erases its symbol";

    // An image owned by another component, destroyed with its owner.
    auto* owner = new TComponent;
    // The image is created with owner as its owner, so deleting owner also destroys it.
    auto* owned = new TImage(owner);
    b.SetImage(owned);
    delete owner;
    // Destruction through the owner clears the reference too.
    EXPECT_EQ(b.Image(), nullptr);
}

// Each source setting differs from its default, so a copied value can be told apart from one left
// alone. Image, Locked, TextCSpacing and OnDrawBarcode are expected to stay at their defaults.
TEST(BarcodeAssignment, CopiesTheSettingsListedAndAnnouncesOnce) {
    TImage sourceImage;
    TDigitsBarcode source;
    source.SetData("98");
    source.SetModule(3);
    source.SetHeight(33);
    source.SetRatio(2.5);
    source.SetAutoCheckDigit(false);
    source.SetSpaceColor(clBlue);
    source.SetBarColor(clRed);
    source.SetOrientation(boTopBottom);
    source.SetStretch(true);
    source.SetStretchTextHeight(false);
    source.SetLeftMargin(4);
    source.SetTopMargin(6);
    source.SetBarcodeWidth(70);
    source.SetBarcodeHeight(40);
    source.SetDisplayText(dtFullEncoded);
    source.SetTextPosition(tpTopOut);
    source.SetTextAlignment(taJustify);
    source.TextFont().SetSize(13);
    source.SetExtraFontSize(5);
    source.SetTextHSpacing(7);
    source.SetTextVSpacing(8);
    source.SetTextCSpacing(9);
    source.SetImage(&sourceImage);
    // Locked and the image are set on the source only to show they are not carried over.
    source.SetLocked(true);
    // Each copied handler counts into its own slot.
    int handled[7] = {};
    source.OnChange = [&](TComponent*) { ++handled[0]; };
    source.OnInvalidChar = [&](TComponent*, int32_t, char16_t) { ++handled[1]; };
    source.OnInvalidLength = [&](TComponent*, const String&) { ++handled[2]; };
    source.OnInvalidDataChar = [&](TComponent*, int32_t, char) { ++handled[3]; };
    source.OnInvalidDataLength = [&](TComponent*, const AnsiString&) { ++handled[4]; };
    source.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep, TBarcodeCustomParameters&, bool&, TPoint&,
                            TPoint&, int32_t*&) { ++handled[5]; };
    source.FOnChangeToUpdateDatabase = [&](TComponent*) { ++handled[6]; };
    // Counts nothing, because the test expects this handler not to be copied.
    source.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) {};

    TRecordingBarcode dest;
    // The handlers are copied before the destination announces, so the copied OnChange and
    // database hook each run once.
    dest.Assign(&source);
    EXPECT_EQ(dest.Data(), "98");
    EXPECT_EQ(dest.BarcodeText().Encoding, beBytes);
    EXPECT_EQ(dest.Module(), 3);
    EXPECT_EQ(dest.Height(), 33);
    EXPECT_DOUBLE_EQ(dest.Ratio(), 2.5);
    EXPECT_FALSE(dest.AutoCheckDigit());
    EXPECT_EQ(dest.SpaceColor(), clBlue);
    EXPECT_EQ(dest.BarColor(), clRed);
    EXPECT_EQ(dest.Orientation(), boTopBottom);
    EXPECT_TRUE(dest.Stretch());
    EXPECT_FALSE(dest.StretchTextHeight());
    EXPECT_EQ(dest.LeftMargin(), 4);
    EXPECT_EQ(dest.TopMargin(), 6);
    EXPECT_EQ(dest.BarcodeWidth(), 70);
    EXPECT_EQ(dest.BarcodeHeight(), 40);
    EXPECT_EQ(dest.DisplayText(), dtFullEncoded);
    EXPECT_EQ(dest.TextPosition(), tpTopOut);
    EXPECT_EQ(dest.TextAlignment(), taJustify);
    EXPECT_EQ(dest.TextFont().Size(), 13);
    EXPECT_EQ(dest.ExtraFontSize(), 5);
    EXPECT_EQ(dest.TextHSpacing(), 7);
    EXPECT_EQ(dest.TextVSpacing(), 8);
    // Not copied.
    EXPECT_EQ(dest.Image(), nullptr);
    EXPECT_FALSE(dest.Locked());
    // The source set 9, but the destination keeps the default 1.
    EXPECT_EQ(dest.TextCSpacing(), 1);
    EXPECT_FALSE(dest.OnDrawBarcode);
    EXPECT_EQ(dest.Joined(), "N-v") << "one Changed(True), no half-way redraw from the font copy";
    EXPECT_EQ(handled[0], 1) << "the copied OnChange announced the assignment";
    EXPECT_EQ(handled[6], 1);

    // Each copied handler is called once by hand. Calling an empty std::function would throw
    // bad_function_call, so reaching all ones proves each was copied. The null canvas is never
    // used by the counting handler.
    TCanvas* noCanvas = nullptr;
    bool go = true;
    TPoint p;
    int32_t* dx = nullptr;
    TBarcodeCustomParameters cp;
    dest.OnInvalidChar(&dest, 1, u'x');
    dest.OnInvalidLength(&dest, u"");
    dest.OnInvalidDataChar(&dest, 1, 'x');
    dest.OnInvalidDataLength(&dest, "");
    dest.OnDrawText(&dest, noCanvas, dtsPrint, cp, go, p, p, dx);
    EXPECT_THAT(handled, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1));
}

// Verification survives AssignTo only when text, encoding and check-digit setting all match. Other
// settings, such as Module, do not affect it.
TEST(BarcodeAssignment, DestinationStaysVerifiedOnlyForTheSameBarcode) {
    TDigitsBarcode source, dest;
    source.SetBarcode(u"12");
    dest.SetBarcode(u"12");
    // With no image Draw returns false, yet it still validates the text; FullEncoded is then
    // called before Verified is read.
    ASSERT_TRUE(dest.Draw() == false); // no image, but validates
    dest.FullEncoded();
    ASSERT_TRUE(dest.Verified());

    source.SetModule(4);
    source.AssignTo(&dest);
    EXPECT_TRUE(dest.Verified()) << "same text, encoding and check-digit setting";

    source.SetAutoCheckDigit(false);
    // The check-digit setting now differs, so the destination loses its verification.
    source.AssignTo(&dest);
    EXPECT_FALSE(dest.Verified());

    // The destination is verified again, so the next loss comes only from the encoding change.
    dest.FullEncoded();
    ASSERT_TRUE(dest.Verified());
    // Bytes "12" against the destination's text "12".
    source.SetData("12"); // same characters, other encoding
    source.AssignTo(&dest);
    EXPECT_FALSE(dest.Verified());
}

// The message names the source class, then the target class, whatever the direction of the call. A
// null object is named "nil". AssignError raises the same message as Assign.
TEST(BarcodeAssignment, IncompatibleObjectsRaiseWithBothClassNames) {
    TDigitsBarcode b;
    TImage image;
    const struct {
        std::function<void()> Do;
        const char* Message;
    } cases[] = {
        {[&] { b.Assign(&image); }, "Cannot assign a TImage to a TDigitsBarcode"},
        {[&] { b.Assign(nullptr); }, "Cannot assign a nil to a TDigitsBarcode"},
        {[&] { b.AssignTo(&image); }, "Cannot assign a TDigitsBarcode to a TImage"},
        {[&] { b.AssignTo(nullptr); }, "Cannot assign a TDigitsBarcode to a nil"},
        {[&] { b.AssignError(&image); }, "Cannot assign a TImage to a TDigitsBarcode"},
    };
    for (const auto& c : cases) {
        try {
            c.Do();
            // Reached only when Do returned without throwing.
            ADD_FAILURE() << "no exception for " << c.Message;
        } catch (const EBarcode1DError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST(BarcodeAssignment, BetweenSymbologiesOfDifferentClasses) {
    TBarcode1D plain;
    plain.SetBarcode(u"77");
    TDigitsBarcode digits;
    // Assignment works both ways between TBarcode1D and TDigitsBarcode, and the barcode text
    // survives each direction.
    digits.Assign(&plain);
    EXPECT_EQ(digits.Barcode(), u"77");
    plain.Assign(&digits);
    EXPECT_EQ(plain.Barcode(), u"77");
}

} // namespace
} // namespace stavora
