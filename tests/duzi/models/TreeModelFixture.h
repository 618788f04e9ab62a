/*
 * Sets up the tree, the flat proxy and the checkers that the model tests share. The proxy is
 * attached while the model is still empty, so its first five rows arrive through insert
 * notifications and not through an initial scan. Complaints of the testers go to the log, where
 * guard_ picks them up after the test.
 */
#pragma once

#include "NamedTreeModel.h"

#include "duzi/models/TreeToListProxyModel.h"

#include <QSignalSpy>
#include <memory>

namespace testmodels {

// Groups A(a1, a2) and B(b1), a flat proxy over them, and model testers watching both.
class TreeModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model_ = std::make_unique<NamedTreeModel>();
        proxy_ = std::make_unique<duzi::models::TreeToListProxyModel>(model_.get());
        model_->appendItems({ group("A", { "a1", "a2" }), group("B", { "b1" }) });
        // Warning mode logs a broken model rule instead of ending the process, which lets the
        // guard turn it into a test failure.
        modelTester_ = std::make_unique<QAbstractItemModelTester>(
            model_.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        proxyTester_ = std::make_unique<QAbstractItemModelTester>(
            proxy_.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        // Taken down in reverse: testers before the models they watch, and the proxy before its
        // source.
        proxyTester_.reset();
        modelTester_.reset();
        proxy_.reset();
        model_.reset();
    }

    // Looks up by row, not by name: after reverseAll() this returns the group named B.
    NamedItem* A() const { return model_->groupAt(0); }
    NamedItem* B() const { return model_->groupAt(1); }

    // Declared first so that it is destroyed last, when the testers can log nothing more.
    ModelTesterGuard guard_;
    std::unique_ptr<NamedTreeModel> model_;
    std::unique_ptr<duzi::models::TreeToListProxyModel> proxy_;
    std::unique_ptr<QAbstractItemModelTester> modelTester_;
    std::unique_ptr<QAbstractItemModelTester> proxyTester_;
};

inline QList<int> rangeOf(const QList<QVariant>& signalArguments)
{
    // Row signals carry the parent at 0, the first row at 1 and the last row at 2.
    return { signalArguments.at(1).toInt(), signalArguments.at(2).toInt() };
}

} // namespace testmodels
