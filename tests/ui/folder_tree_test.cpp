// The folder tree keeps the folder a user chose while the file system changes around it.

#include "ui/folder_tree.h"

#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace orvala::ui;

TEST(FolderTree, AFolderGoneToAsItIsMadeStaysCurrent)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QDir dir(parent.path());
    // Enough neighbours that reading the parent takes a while.
    for (int i = 0; i < 1500; ++i)
        ASSERT_TRUE(dir.mkdir(QStringLiteral("n%1").arg(i)));

    QTreeView tree;
    QFileSystemModel model;
    CurrentFolder *current = setUpFolderTree(&tree, &model);
    QSignalSpy moves(current, &CurrentFolder::moved);
    tree.show();
    showFolder(&tree, model.index(parent.path()));
    QTest::qWait(500); // the parent is listed

    // A folder made while the model is still reading the parent (a neighbour has
    // just come) is dropped by that stale listing and added back by the next
    // one; the current index must come back with it, and nobody is told of a
    // move nobody made.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(dir.mkdir(QStringLiteral("p%1").arg(i)));
        QTest::qWait(i % 5); // the model starts reading the parent again
        const QString chosen = dir.filePath(QStringLiteral("b%1").arg(i));
        ASSERT_TRUE(QDir().mkdir(chosen));
        moves.clear();
        showFolder(&tree, model.index(chosen));
        ASSERT_EQ(moves.count(), 1);
        EXPECT_EQ(moves.front().front().toString(), chosen);
        // Once the model has the folder back, it is current again.
        QTest::qWait(60);
        for (int waited = 0; waited < 5000 && model.filePath(tree.currentIndex()) != chosen; waited += 20)
            QTest::qWait(20);
        ASSERT_EQ(model.filePath(tree.currentIndex()), chosen) << "round " << i;
        EXPECT_EQ(moves.count(), 1) << "round " << i;
    }
}
