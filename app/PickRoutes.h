#pragma once

// Connects each caller tag to the editor function that takes the pick made for it: tariff codes,
// attachments and payers go to the application-wide editor named by the tag.
void ConnectPickRoutes();
