// The window shows what is wrong with a bracketed GS1 text in its status bar, and a symbol
// for a valid one with the identifiers printed in parentheses.
#include "app/fDemo.h"
#include "platform/Published.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

using namespace stavora;

TEST(WindowGS1, StatusBarNamesTheIdentifierAndThePosition) {
    TfrmDemo form;
    form.resize(900, 640);
    form.show();
    form.cmbBarcode->setCurrentIndex(form.cmbBarcode->findText(QStringLiteral("EAN-128")));
    QApplication::processEvents();
    ASSERT_GE(form.prpProperties->FindRow(u"DataSyntax"), 0);
    EXPECT_EQ(form.prpProperties->Values(u"DataSyntax"), u"dsAuto");
    const auto type = [&](const String& Text) {
        form.prpProperties->SetPropertyValue(u"Barcode", Text, true, false);
        QApplication::processEvents();
    };

    type(u"(01)09501101530004(10)A");
    EXPECT_EQ(form.StatusText(5), u"AI (01) at character 18: check digit '3' expected, not '4'");
    type(u"(01)09501101530003(10)A");
    EXPECT_EQ(form.StatusText(5), u"");
    EXPECT_EQ(form.StatusText(3), u"(01)09501101530003(10)A");
    // Raw texts keep the component's own message.
    type(u"AB\\x");
    EXPECT_EQ(form.StatusText(5), u"Invalid character(4): x");
}
