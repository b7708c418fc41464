#pragma once

#include <QString>

/// Lays a manual written in Markdown out on A4 pages and writes it as a PDF. Pictures are found relative to the
/// Markdown file and shrunk to the width of the text where they are wider. False when the Markdown cannot be read or
/// the PDF cannot be written; `error` then says why.
bool WriteManualPdf(const QString& markdownPath, const QString& pdfPath, QString* error = nullptr);
