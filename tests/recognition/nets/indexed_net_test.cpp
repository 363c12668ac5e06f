/*
 * Builds nets node by node, saves them, loads them again and compares or damages what lies
 * between. Nodes own ranges in one common branch table, so adding a child to an early node must
 * not disturb the ranges of the others. Loading is where consistency is enforced: a damaged net
 * can be saved, but not read back.
 */
#include "recognition/nets/indexed_net.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/support/temp_folder.h"

namespace {

std::vector<int32_t> ChildrenOf(const TStandardLongIndexedNet& net, int32_t node) {
    std::vector<int32_t> children;
    for (int32_t k = 0; k < net.ChildCount(node); ++k) children.push_back(net.BranchTarget(node, k));
    return children;
}

}  // namespace

TEST(IndexedNet, KeepsEveryNodesChildrenInOrderWhereverTheyAreAdded) {
    TStandardLongIndexedNet net;
    std::vector<std::vector<int32_t>> expected(1);
    net.AddNode(kNoIndex, {});
    std::mt19937 random(1);
    for (int32_t index = 1; index < 300; ++index) {
        const int32_t parent = random() % index;
        ASSERT_EQ(net.AddNode(parent, {}), index);
        expected[parent].push_back(index);
        expected.emplace_back();
    }
    // This is a copy of the node. LinkChild must update the copy's range as well as the net, and
    // the range includes its last branch.
    TStandardNode root = net.GetNode(0);
    EXPECT_EQ(net.LinkChild(root, net.GetNode(299)), 299);
    expected[0].push_back(299);
    EXPECT_EQ(root.last - root.first + 1, std::ssize(expected[0]));
    // Only nodes 0 to 299 exist at this point, so a branch to 300 is refused. The next line
    // creates node 300; it has no parent, so its branch to the root closes no cycle.
    EXPECT_FALSE(net.AddBranch(0, 300));
    // A branch to an earlier node need not close a cycle.
    EXPECT_TRUE(net.AddBranch(net.AddNode(kNoIndex, {}), 0));

    TTempFolder folder;
    TStandardLongIndexedNet loaded;
    ASSERT_EQ(net.SaveAs(folder.Path("a"), ".n", ".b"), ErrorWord::None);
    ASSERT_EQ(loaded.Load(folder.Path("a"), ".n", ".b"), ErrorWord::None);
    for (int32_t index = 0; index < 300; ++index)
        EXPECT_EQ(ChildrenOf(loaded, index), expected[index]) << index;
    // Node 300 is the last one, so 301 has a count of -1 and not 0.
    EXPECT_EQ(loaded.ChildCount(301), -1);
    EXPECT_EQ(loaded.BranchTarget(0, loaded.ChildCount(0)), kNoIndex);
}

TEST(IndexedNet, RefusesFilesThatCouldMisleadAWalk) {
    using Net = TStandardLongIndexedNet;
    const struct {
        const char* what;
        std::function<void(Net&)> damage;
    } cases[] = {
        {"a cycle", [](Net& net) { net.AddBranch(2, 1); }},
        {"a node that is its own child", [](Net& net) { net.AddBranch(2, 2); }},
        {"a node with another's index", [](Net& net) { net.NodePtr(2)->index = 0; }},
        {"a range past the branches", [](Net& net) { net.NodePtr(1)->last = INT32_MAX; }},
        {"a range over another's branch", [](Net& net) { net.NodePtr(0)->last = 1; }},
        {"a branch to nowhere",
         [](Net& net) {
             net.StoreBranch(1, {1, 3});
         }},
        {"a branch outside every range",
         [](Net& net) {
             net.StoreBranch(2, {2, -7});
         }},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        Net net;
        // This makes the chain 0, 1, 2, with branch 0 owned by node 0 and branch 1 by node 1. Each
        // damage is written in terms of those numbers.
        for (int32_t parent = kNoIndex; parent < 2; ++parent) net.AddNode(parent, {});
        c.damage(net);
        ASSERT_EQ(net.SaveAs(folder.Path("a"), ".n", ".b"), ErrorWord::None);
        EXPECT_EQ(net.Load(folder.Path("a"), ".n", ".b"), ErrorWord::Inconsistent) << c.what;
        // A refused load leaves the net empty instead of keeping its former nodes.
        EXPECT_EQ(net.NodeCount() + net.BranchCount(), 0) << c.what;
    }
}
