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
        model = std::make_unique<NamedTreeModel>();
        proxy = std::make_unique<duzi::models::TreeToListProxyModel>(model.get());
        model->appendItems({ group("A", { "a1", "a2" }), group("B", { "b1" }) });
        modelTester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        proxyTester = std::make_unique<QAbstractItemModelTester>(
            proxy.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        proxyTester.reset();
        modelTester.reset();
        proxy.reset();
        model.reset();
    }

    NamedItem* A() const { return model->groupAt(0); }
    NamedItem* B() const { return model->groupAt(1); }

    ModelTesterGuard guard;
    std::unique_ptr<NamedTreeModel> model;
    std::unique_ptr<duzi::models::TreeToListProxyModel> proxy;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
};

inline QList<int> rangeOf(const QList<QVariant>& signalArguments)
{
    return { signalArguments.at(1).toInt(), signalArguments.at(2).toInt() };
}

} // namespace testmodels
