// The window draws a symbol its standard does not allow and says why in its status bar;
// an allowed value, or another symbology, clears the warning.
#include "app/fDemo.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>

using namespace stavora;

TEST(WindowScannability, StatusBarWarnsOfARatioTheStandardDoesNotAllow) {
    TfrmDemo form;
    form.resize(900, 640);
    form.show();
    form.cmbBarcode->setCurrentIndex(form.cmbBarcode->findText(QStringLiteral("Code-128")));
    QApplication::processEvents();
    EXPECT_EQ(form.StatusText(5), u"");
    const auto set = [&](const String& Name, const String& Value) {
        form.prpProperties->SetPropertyValue(Name, Value, true, false);
        QApplication::processEvents();
    };

    set(u"Ratio", u"3.0");
    EXPECT_THAT(
        StringToUtf8(form.StatusText(5)),
        testing::StartsWith("Warning: Ratio 3.0 makes elements that are not whole modules: ISO/IEC 15417"));
    // Still drawn: the encoded text is there.
    EXPECT_NE(form.StatusText(3), u"");
    set(u"Ratio", u"2.0");
    EXPECT_EQ(form.StatusText(5), u"");

    // An invalid barcode says that, not the warning.
    set(u"Ratio", u"1.0");
    set(u"Barcode", u"");
    EXPECT_THAT(StringToUtf8(form.StatusText(5)), testing::StartsWith("Invalid barcode length: 0"));
}
