#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// libcurl, libzip and libgsf are opened at their first use. When they cannot
// be (here: files of their names that are no libraries, first on the loader's
// path), every call fails with the real function's failure, and why is logged
// once per library.
TEST(MissingLibraries, CallsFailAsForABadCallAndTheLoadErrorIsLoggedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList sonames{"libcurl.so.4", "libzip.so.4", "libgsf-1.so.114"};
    for (const QString& name : sonames) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), dir.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RD_MISSINGLIBS), {QDir(dir.path()).filePath(QStringLiteral("out.bin"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out.toStdString(),
              "curl_global_init 1\n"
              "curl_easy_init 1\n"
              "curl_easy_setopt 1\n"
              "curl_easy_perform 1\n"
              "curl_slist_append 1\n"
              "curl_easy_strerror libcurl.so.4 could not be loaded\n"
              "zip_open 1\n"
              "zip_error_strerror libzip.so.4 could not be loaded\n"
              "gsf_output_stdio_new 1 libgsf-1.so.114 could not be loaded\n");
    for (const QString& name : sonames) {
        const QString line = name + QStringLiteral(" could not be loaded: ");
        EXPECT_EQ(err.count(line), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(line + dir.path())) << err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("out.bin"))));
}
