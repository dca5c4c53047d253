/*
 * Includes a Qt header and exits at once with success.
 */
#include <QObject>
int main() { return 0; }
