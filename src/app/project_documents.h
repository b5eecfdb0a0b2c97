#pragma once
// The documents of a project: reading every document a project lists, and putting them in place of
// all open documents. Reading is done whole before anything changes, so a project that cannot be
// read leaves the open documents as they were.
#include "core/documenttable.h"
#include "core/projectfile.h"

#include <optional>
#include <vector>

struct AppContext;

// A listed document as newly opened: its file's text, named by its title and path, its preview
// page in the file's folder, no save path and nothing to undo. A file that is missing from a folder
// that exists reads as an empty document (the file is not created); nothing when the folder is
// missing, the file cannot be read or its volume does not answer.
std::optional<Document> ReadProjectDocument(const ProjectRecord &record);
// Every listed document, or nothing when any of them cannot be read.
std::optional<std::vector<Document>> ReadProjectDocuments(const QList<ProjectRecord> &records);

// Drops every open document, unsaved changes included, and shows the first of documents.
// documents holds 1 to DocumentTable::kCapacity documents.
void ReplaceOpenDocuments(AppContext &ctx, std::vector<Document> documents);
