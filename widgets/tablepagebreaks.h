#pragma once

class QTextDocument;

// Mends the page breaks of the tables of a paginated document. A row whose
// lines a page break would part (a name on one page, some of what its other
// cells hold on the next) starts the next page whole, with its group's
// heading when the group fits on a page. Rows may come in groups, each
// headed by a row of one cell spanning every column (the products of a
// finger under the finger's name): a group that a page break would part so
// that its heading stands at the foot of a page with fewer than two of its
// rows, or its last row alone at the top of the next, starts on the next
// page. The table is split before the row or the heading and the rest
// begins a new page. A row or group taller than a page's body is left to
// break where it falls. Lays the document out as often as it changes it;
// true when it changed anything. For a copy that is printed, not for a
// document the user edits: the printer of the reports runs it on its copy.
bool keepTableGroupsTogether(QTextDocument *document);
