#pragma once

class QTextDocument;

// Mends the page breaks of the tables of a paginated document whose rows come
// in groups, each headed by a row of one cell spanning every column (the
// products of a finger under the finger's name). A group that a page break
// would part so that its heading stands at the foot of a page with fewer than
// two of its rows, or its last row alone at the top of the next, starts on
// the next page: the table
// is split before the group's heading and the rest begins a new page. A
// group taller than a page is left to break where it falls. Lays the
// document out as often as it changes it; true when it changed anything. For
// a copy that is printed, not for a document the user edits.
bool keepTableGroupsTogether(QTextDocument *document);
