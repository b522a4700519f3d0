<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Comp1</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>General Details</source>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>How and Why</source>
        <translation>Comment et pourquoi</translation>
    </message>
    <message>
        <source>Compression Estimation</source>
        <translation>Estimation de la compression (BCT)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Case...</source>
        <translation>Ouvrir une caisse...</translation>
    </message>
    <message>
        <source>Save Case As...</source>
        <translation>Enregistrer la caisse sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Working Perm.</source>
        <translation>Périmètre utile</translation>
    </message>
    <message>
        <source>Case Weight</source>
        <translation>Poids de la caisse</translation>
    </message>
    <message>
        <source>Layers High</source>
        <translation>Couches en hauteur</translation>
    </message>
    <message>
        <source>Pallets High</source>
        <translation>Palettes gerbées</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Prt Coverage (%)</source>
        <translation>Couverture d&apos;impression (%)</translation>
    </message>
    <message>
        <source>Rel Humidity (%)</source>
        <translation>Humidité rel. (%)</translation>
    </message>
    <message>
        <source>Wgt on Prod (%)</source>
        <translation>Charge sur produit (%)</translation>
    </message>
    <message>
        <source>No. Trips</source>
        <translation>Nbre de trajets</translation>
    </message>
    <message>
        <source>Safety Factor</source>
        <translation>Coefficient de sécurité</translation>
    </message>
    <message>
        <source>Flute Type</source>
        <translation>Type de cannelure</translation>
    </message>
    <message>
        <source>Liner Types</source>
        <translation>Types de couverture</translation>
    </message>
    <message>
        <source>&amp;RE-CALC</source>
        <translation>&amp;RECALCULER</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Hard copy of Details for file</source>
        <translation>Fiche détaillée pour le dossier</translation>
    </message>
    <message>
        <source>Add Additional Notes to Print-out</source>
        <translation>Ajouter des notes à l&apos;impression</translation>
    </message>
    <message>
        <source>Standard Customer&apos;s Letter</source>
        <translation>Lettre type au client</translation>
    </message>
    <message>
        <source>Bar Graph of Grades</source>
        <translation>Histogramme des qualités</translation>
    </message>
    <message>
        <source>Palletisation Sheet</source>
        <translation>Fiche de palettisation</translation>
    </message>
    <message>
        <source>&amp;GRADE</source>
        <translation>&amp;QUALITÉ</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spécial</translation>
    </message>
    <message>
        <source>Show More Details</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Flute height Info.</source>
        <translation>Info hauteur de cannelure</translation>
    </message>
    <message>
        <source>Conversion Info.</source>
        <translation>Info conversion</translation>
    </message>
    <message>
        <source>Show Pallet Layout</source>
        <translation>Plan de palettisation</translation>
    </message>
    <message>
        <source>Requirement Worksheet</source>
        <translation>Feuille de calcul de l&apos;exigence</translation>
    </message>
    <message>
        <source>Show Board and Cost</source>
        <translation>Carton ondulé et coût</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Conteneurs</translation>
    </message>
    <message>
        <source>Carrying Weights</source>
        <translation>Charges portées</translation>
    </message>
    <message>
        <source>Racking Systems</source>
        <translation>Systèmes de rayonnage</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>No. of Layers in Stack</source>
        <translation>Nbre de couches dans la pile</translation>
    </message>
    <message>
        <source>No. of Pallets in Stack</source>
        <translation>Nbre de palettes dans la pile</translation>
    </message>
    <message>
        <source>Time under Load</source>
        <translation>Durée sous charge</translation>
    </message>
    <message>
        <source>Print Coverage</source>
        <translation>Couverture d&apos;impression</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Weight Carry by Prod.</source>
        <translation>Charge portée par le produit</translation>
    </message>
    <message>
        <source>No. of Trips to Destination</source>
        <translation>Nbre de trajets jusqu&apos;à destination</translation>
    </message>
    <message>
        <source>Pallet Pattern</source>
        <translation>Plan de chargement</translation>
    </message>
    <message>
        <source>Type of Pallet Used</source>
        <translation>Type de palette utilisé</translation>
    </message>
    <message>
        <source>Type of Handling Used</source>
        <translation>Type de manutention</translation>
    </message>
    <message>
        <source>Graph Explained</source>
        <translation>Le graphique expliqué</translation>
    </message>
    <message>
        <source>More Help</source>
        <translation>Plus d&apos;aide</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is not a number: decimals are written with a comma, as in 12,5.</source>
        <translation>« %1 » n’est pas un nombre : les décimales s’écrivent avec une virgule, comme dans 12,5.</translation>
    </message>
</context>
</TS>
