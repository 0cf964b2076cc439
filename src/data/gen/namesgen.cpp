// Writes data/names.h: one constant per table and field of the table
// definitions, so a misspelt name does not compile.
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>

#include "data/tabledef.h"

namespace {

// C++ keywords and the Qt macros a field name must not become.
const QSet<QString>& reserved()
{
    static const QSet<QString> words = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq",      "signals",   "slots",      "emit",      "foreach",  "forever",      "table"};
    return words;
}

QString ident(const QString& name)
{
    return reserved().contains(name) ? name + QLatin1Char('_') : name;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: namesgen <output header>\n");
        return 2;
    }
    QString out;
    QTextStream s(&out);
    s << "// Generated from the table definitions (src/data/tables) at build time; do not edit.\n"
         "#pragma once\n\n#include \"data/name.h\"\n\n"
         "// Table names: tbl::scores.\nnamespace tbl {\n";
    for (const auto& t : data::allTables())
        s << "inline constexpr data::Name " << ident(t.name) << "{u\"" << t.name << "\"};\n";
    s << "}  // namespace tbl\n\n"
         "// Field names by table: fields::scores::rodnum; fields::scores::table is the table's name.\n";
    for (const auto& t : data::allTables()) {
        s << "namespace fields::" << ident(t.name) << " {\n";
        s << "inline constexpr data::Name table = tbl::" << ident(t.name) << ";\n";
        for (const auto& f : t.fields)
            s << "inline constexpr data::Name " << ident(f.name) << "{u\"" << f.name << "\"};\n";
        s << "}  // namespace fields::" << ident(t.name) << "\n";
    }
    s.flush();
    const QByteArray bytes = out.toUtf8();
    QFile old(QString::fromLocal8Bit(argv[1]));
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return 0;  // unchanged: keep its time
    old.close();
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "namesgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
