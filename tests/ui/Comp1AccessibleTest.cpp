#include "support/MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>

namespace vantrel {
namespace {

using Accessible = test::MainWindow;

QString Spoken(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

TEST_F(Accessible, FieldsAndResultsAreNamedByTheirCaptions)
{
    EXPECT_EQ(Spoken(Field(&Comp1::Fields::Txtwgt), QAccessible::Name), QStringLiteral("Case Weight (Kg)"));
    EXPECT_EQ(Spoken(Field(&Comp1::Fields::TxtLength), QAccessible::Name), QStringLiteral("I/D: length"));
    EXPECT_FALSE(Spoken(Field(&Comp1::Fields::TxtSF), QAccessible::Description).isEmpty());
    for (QLineEdit* Comp1::Fields::*const field :
         {&Comp1::Fields::TxtLength, &Comp1::Fields::TxtWidth, &Comp1::Fields::TxtDepth,
          &Comp1::Fields::TxtWrkP, &Comp1::Fields::Txtwgt, &Comp1::Fields::Txtlay, &Comp1::Fields::Txtpal,
          &Comp1::Fields::TxtTime, &Comp1::Fields::Txtprt, &Comp1::Fields::TxtRH,
          &Comp1::Fields::Txtwgtonprod, &Comp1::Fields::TxtTrip, &Comp1::Fields::TxtSF})
        EXPECT_FALSE(Spoken(Field(field), QAccessible::Name).isEmpty())
            << Field(field)->objectName().toStdString();

    QLabel* gradeCfl = window().labels().LblGCFL;
    EXPECT_EQ(Spoken(gradeCfl, QAccessible::Name), QStringLiteral("Grade CFL"));
    EXPECT_EQ(Spoken(gradeCfl, QAccessible::Description), QStringLiteral("225Kg"));
    EXPECT_EQ(Spoken(window().labels().lblgrade, QAccessible::Description), QStringLiteral("175K/ 280T3/B"));

    Type(&Comp1::Fields::Txtpal, QStringLiteral("2"));
    window().menu().mnurecalc->trigger();
    EXPECT_EQ(Spoken(gradeCfl, QAccessible::Description), QStringLiteral("659Kg"))
        << "follows the figure shown";
}

TEST_F(Accessible, TheChartSpeaksItsFiveBars)
{
    QtBarChart& chart = window().graph();
    EXPECT_EQ(Spoken(&chart, QAccessible::Name), QStringLiteral("Bar Graph of Grades"));
    const QString bars = Spoken(&chart, QAccessible::Description);
    EXPECT_TRUE(bars.startsWith(QStringLiteral("REQCFL 205.2 kg, GRDCFL 225 kg, 115KT/B 136 kg")))
        << bars.toStdString();
    EXPECT_TRUE(bars.endsWith(QStringLiteral("115KT/BC 356 kg"))) << bars.toStdString();
}

// A screen reader chooses an option through its toggle action; the case must
// follow, and "Other Type" asks for its weight once for the choice.
TEST_F(Accessible, AnOptionChosenByAScreenReaderReachesTheCase)
{
    const auto toggle = [](QRadioButton* button) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        ASSERT_TRUE(
            face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const Comp1::Options& options = window().options();
    toggle(options.OptPATNCOLM);
    EXPECT_TRUE(options.OptPATNCOLM->isChecked());
    EXPECT_EQ(data().PatternFactor, 1.1f);

    toggle(options.OptPalGKN);
    EXPECT_EQ(data().PalletWeight, 34);

    dialogs.Answer("25");
    toggle(options.OptPALother);
    EXPECT_EQ(data().PalletTypeName, "Other");
    EXPECT_EQ(data().PalletWeight, 25);
    EXPECT_EQ(dialogs.prompts.size(), 8u) << "the seven start-up questions and the pallet's weight, once";
    EXPECT_TRUE(dialogs.ScriptDone());

    // The same choice made with the mouse while it stands asks nothing more.
    options.OptPALother->click();
    EXPECT_EQ(dialogs.prompts.size(), 8u);
    window().menu().mnurecalc->trigger();
    EXPECT_EQ(data().PalletWeight, 25);
}

} // namespace
} // namespace vantrel
